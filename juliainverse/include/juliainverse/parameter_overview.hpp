// The overview of the parameter plane of z -> z^2 - c ("Zykloide"): the
// main cardioid, the disc of the period-2 component, the circle of radius
// 2 and the axes, in the window of preset a.
#pragma once

#include "juliainverse/julia_state.hpp"
#include "quadratic/complex.hpp"

namespace juliainverse {

inline constexpr int kCardioidPoints = 1081;

// Point i = 0..1080 of the cardioid: t = i*pi/540,
// ((cos 2t - 2 cos t)/4, (sin 2t - 2 sin t)/4).
quadratic::Complex cardioidPoint(int i);

// The 1081 points of the cardioid, plotted in the colour.
void drawCardioid(JuliaState& state, int colour);

// Preset a, then the axes, the line x = -1, the circle of radius 2 about 0,
// the cardioid and the circle of radius 1/4 about 1, all in colour 7.
void drawParameterOverview(JuliaState& state);

}  // namespace juliainverse
