/*
 * Draws the parameter plane of z² - c: axes, the line x = -1, the circle of radius 2, the cardioid
 * and the disc about 1.
 */
#include "juliainverse/parameter_overview.hpp"

#include <cmath>
#include <numbers>

#include "juliainverse/status_texts.hpp"
#include "platform/graphics.hpp"
#include "platform/title.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/window_presets.hpp"

namespace juliainverse {

// A fixed point z = e^(it)/2 has |f'(z)| = 1 and belongs to c = z² - z, the value returned. i = 0
// gives -1/4, i = 540 gives 3/4.
quadratic::Complex cardioidPoint(int i) {
    const double t = i * std::numbers::pi / 540;
    return {(std::cos(2 * t) - 2 * std::cos(t)) / 4, (std::sin(2 * t) - 2 * std::sin(t)) / 4};
}

void drawCardioid(JuliaState& state, int colour) {
    for (int i = 0; i < kCardioidPoints; ++i) plotComplexPoint(state, cardioidPoint(i), colour);
}

void drawParameterOverview(JuliaState& state) {
    platform::setTitle("Parameterebene");
    quadratic::applyWindowPreset(state.view, 'a');
    const common::UnitFrame& f = state.view.frame;
    platform::setColour(common::kTextColour);
    quadratic::drawAxes(state.view, common::kTextColour);
    // Column of x = -1, the mirror image of x1s about x0s: 320 and 480 give 160.
    const int minusOne = 2 * f.x0s - f.x1s;
    platform::line(minusOne, 0, minusOne, state.metrics.maxY);
    platform::circle(f.x0s, f.y0s, 2 * (f.x1s - f.x0s));
    drawCardioid(state, common::kTextColour);
    platform::circle(f.x1s, f.y0s, (f.x1s - f.x0s) / 4);
}

}  // namespace juliainverse
