// The escape-time map of the parameter plane (menu letter f) and the
// escape-time picture of the Julia set of c (menu letter j).
#pragma once

#include <cstdint>

#include "escapetime/escapetime_state.hpp"
#include "quadratic/complex.hpp"

namespace escapetime {

// Columns x1..x2 and rows y1..y2 of the screen, both ends included.
struct PixelRect {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Preset f on black: every pixel c in colour count mod 16 when it escapes,
// else 0; juliaConstant is left at the last pixel's c. "Taste", one key,
// and the background turns white.
void drawEscapeMap(EscapeTimeState& state, double r, std::int16_t numits, const PixelRect& pixels);

// In the current window on white: every pixel as the start z in colour
// count mod 16 when it escapes, else 1 (blue). One key, then "Info (j/n) ?":
// j reports and marks the fixed points. "Taste" and one key.
void drawJuliaEscape(EscapeTimeState& state, std::int16_t numits, const PixelRect& pixels, double r,
                     const quadratic::Complex& c);

}  // namespace escapetime
