// The plain escape-count loops, written as the counting rule states them;
// the picture kernel is checked against these.
#include "quadratic/escape_count.hpp"

#include "escape_steps.hpp"

namespace quadratic {

double columnToWorld(const common::WorldWindow& window, int maxX, int i) {
    return (window.xmax - window.xmin) * static_cast<double>(i) / static_cast<double>(maxX) + window.xmin;
}

double rowToWorld(const common::WorldWindow& window, int maxY, int j) {
    return (window.ymax - window.ymin) * static_cast<double>(maxY - j) / static_cast<double>(maxY) + window.ymin;
}

Complex pixelToWorld(const common::WorldWindow& window, const common::ScreenMetrics& metrics, int i, int j) {
    return {columnToWorld(window, metrics.maxX, i), rowToWorld(window, metrics.maxY, j)};
}

Complex pixelToWorld(const common::WorldWindow& window, int i, int j) {
    return pixelToWorld(window, common::screenMetrics(), i, j);
}

namespace {

// Repeat: count + 1; s := |z|^2 (before the step); step; until s > r^2 or
// count > numits.
EscapeCount countFromStart(double r, std::int16_t numits, const Complex& z, const Complex& c) {
    const int count = detail::escapeSteps<false>(z, c, r * r, numits + 1);
    return {count, count <= numits};
}

// Repeat: count + 1; step; s := |z|^2 (after the step); until s >= r^2 or
// count >= numits.
EscapeCount countAfterStep(double r, std::int16_t numits, const Complex& z, const Complex& c) {
    const int count = detail::escapeSteps<true>(z, c, r * r, numits);
    return {count, count < numits};
}

}  // namespace

EscapeCount escapeCountParameter(double r, std::int16_t numits, const Complex& c) {
    return countFromStart(r, numits, Complex{0, 0}, c);
}

EscapeCount escapeCountJulia(double r, std::int16_t numits, const Complex& z, const Complex& c, QuadraticForm form) {
    return profileOf(form).stepBeforeTest ? countAfterStep(r, numits, z, c) : countFromStart(r, numits, z, c);
}

}  // namespace quadratic
