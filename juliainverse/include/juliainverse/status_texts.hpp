// The status texts of the pictures, drawn with the glyph text in colour 7,
// and the plot of a single world point.
#pragma once

#include <cstdint>

#include "juliainverse/julia_state.hpp"
#include "quadratic/complex.hpp"

namespace juliainverse {

// "Fluchtradius r =" r ", Fluchzeit n =" n on the top text row.
void showEscapeStatus(JuliaState& state, std::int16_t n, double r);
// "Radius r = " r, and with a hole ", Innen-Radius r0 = " r0 and
// "um Fixpunkt z" index below.
void showRadiusStatus(JuliaState& state, int index, double r, double r0);
// "Fixpunkt z" k on the top text row.
void showFixedPointStatus(JuliaState& state, int k);
// At text row y: "zu wenig Platz auf der Platte für die nächste Stufe" and
// "Ende (n) ?"; then keys until n. For a stage whose files would not fit.
char refuseStageForRoom(JuliaState& state, int y);
// The pixel of the world point z in the picture window.
void plotComplexPoint(const JuliaState& state, const quadratic::Complex& z, int colour);

}  // namespace juliainverse
