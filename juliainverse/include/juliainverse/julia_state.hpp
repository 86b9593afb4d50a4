// The one state record of the juliainverse program. It is owned by the
// program shell and lives for the whole run; the pictures and dialogues
// read and write it, so the constant, the radii, the escape time and the
// orbit start of one menu choice are the defaults of the next.
#pragma once

#include <array>
#include <cstdint>

#include "common/screen.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/fixed_points.hpp"
#include "quadratic/picture_view.hpp"

namespace juliainverse {

inline constexpr int kGallerySize = 16;

struct JuliaState {
    char menuLetter = 0;                     // the menu's letter; u is turned into u or v
    char lastKey = 0;                        // key of the last "Taste" wait or menu question
    bool answer = false;                     // result of the last yes/no question
    quadratic::Complex juliaConstant;        // c
    quadratic::Complex orbitStart;           // start point of orbits
    quadratic::Complex zeroPoint;            // start of the period-point search
    double escapeRadius = 2.0;               // r: escape radius, and the outer radius of the set iteration
    double innerRadius = 0.0;                // r0: radius of the hole around an attractive fixed point
    std::int16_t escapeTime = 100;           // n: iterations of the escape-time pictures
    std::int16_t stage = 0;                  // stage counter of the pictures
    quadratic::FixedPointSet specialPoints;  // z1, z2 and the period-2 orbit z3, z4
    std::array<bool, 4> attractive{};        // z1, z2, z3, z4 (z3 and z4 together)
    std::int16_t attractiveIndex = 0;        // 1..4, 0 = none; in the set iteration the hole's fixed point
    bool holeUsed = false;                   // the initial set of the set iteration has a hole
    // The picture window with its unit frame and the glyph table of the
    // picture texts (the inverse form of the quadratic core).
    quadratic::QuadraticView view{quadratic::QuadraticForm::inverse, {}, {}, {}, false, {}};
    std::array<quadratic::Complex, kGallerySize + 1> galleryConstants{};  // 1..16
    common::ScreenMetrics metrics;
};

}  // namespace juliainverse
