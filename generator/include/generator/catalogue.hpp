// The sixteen built-in generators.
#pragma once

#include <array>
#include <string_view>

#include "generator/generator_state.hpp"

namespace generator {

inline constexpr int kCatalogueSize = 16;
inline constexpr int kKochIsland = 15;
inline constexpr int kShortFractalCurve = 16;
inline constexpr int kDragon = 13;
inline constexpr int kPeano = 14;

// The catalogue menu lines (UTF-8), entry k - 1 for generator k.
extern const std::array<std::string_view, kCatalogueSize> kCatalogueLines;

// Whether generator k is given as separate segments (15 and 16).
bool isSegmentGenerator(int k);

// Sets segmentCount and generatorNodes (k = 1..14) or generatorSegments
// (k = 15, 16); any other k changes nothing.
void loadCatalogueGenerator(GeneratorState& state, int k);

}  // namespace generator
