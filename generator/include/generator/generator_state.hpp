// The one state record of the generator program, shared by all its
// dialogues and pictures for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "generator/records.hpp"

namespace generator {

inline constexpr int kMaxGeneratorSegments = 9;
inline constexpr int kMaxCantorIntervals = 8;
inline constexpr int kMaxSimilarityFactors = 8;

// The base segment every curve starts from.
inline constexpr NodeRecord kCurveStart{-1.0, 0.0};
inline constexpr NodeRecord kCurveEnd{1.0, 0.0};

struct GeneratorState {
    char menuLetter = 0;
    char stageAnswer = 0;
    std::int16_t generatorNumber = 1;
    std::int16_t segmentCount = 4;
    std::int16_t effectiveSegments = 4;
    std::int16_t colourCount = 2;
    std::int32_t stage = 0;
    // effectiveSegments ^ stage, saturated at the int64 maximum.
    std::int64_t segmentTotal = 1;
    // 2 ^ stage; a double holds every power of two a picture can reach.
    double lebesgueScale = 1;
    double divisionParameter = 0;
    std::int64_t divisionIndex = -1;
    std::string divisionDigits;  // "0." and the base-n digits of the current stage
    bool dragonMode = false;
    bool openEnd = false;
    bool detailedPattern = false;
    bool lebesgueLinear = false;
    common::WorldWindow window;
    common::UnitFrame unitFrame;
    // Node 0 is (0, 0); nodes 1..n are also the Cantor sub-intervals
    // (x = left end, y = right end).
    std::array<NodeRecord, kMaxGeneratorSegments + 1> generatorNodes{};
    std::array<SegmentRecord, kMaxGeneratorSegments + 1> generatorSegments{};  // 1..9
    std::array<double, kMaxSimilarityFactors + 1> similarityFactors{};         // 1..8
    double dimension = 0;
    double dimensionTolerance = 0.001;
    common::GlyphTable glyphs;  // the program's glyph table for picture texts
};

// The start values: Koch curve loaded, window row 1. Needs the screen
// metrics (after common::startGraphics).
void startGeneratorState(GeneratorState& state);

// a * b for non-negative factors, limited to the int64 maximum.
std::int64_t saturatingProduct(std::int64_t a, std::int64_t b);

}  // namespace generator
