// Axes, grid and decimal scale over a quadratic picture.
#include "quadratic/coordinate_marks.hpp"

#include <cmath>
#include <cstdint>

#include "platform/graphics.hpp"

namespace quadratic {

namespace {

// Rounded half away from zero, limited to int; NaN gives 0.
int roundedInt(double v) {
    // NaN is the one value unequal to itself; it and values beyond int must be caught before the
    // cast, which is undefined for them.
    if (!(v == v)) return 0;
    if (v >= 2e9) return 2000000000;
    if (v <= -2e9) return -2000000000;
    return static_cast<int>(std::round(v));
}

}  // namespace

void drawAxes(QuadraticView& view, int colour) {
    const common::ScreenMetrics& m = common::screenMetrics();
    const int w = m.charWidth;
    const int h = m.charHeight;
    const common::UnitFrame& f = view.frame;
    platform::setColour(colour);
    platform::line(w, f.y0s, m.maxX - w, f.y0s);
    platform::line(f.x0s, h, f.x0s, m.maxY - h);
    common::tickHorizontal(f.x0s, f.y1s);
    common::tickVertical(f.x1s, f.y0s);
    const FormProfile& form = view.profile();
    // With x0s = 200 and x1s = 300 the unit steps put 2 at column 400 and -1 at column 100;
    // columnOf places each world point by itself, so rounding can make it differ.
    const int x2 = form.axisTicksByUnitSteps ? 2 * f.x1s - f.x0s : columnOf(view, 2);
    const int xMinus1 = form.axisTicksByUnitSteps ? 2 * f.x0s - f.x1s : columnOf(view, -1);
    common::tickVertical(x2, f.y0s);
    common::tickVertical(xMinus1, f.y0s);
    const int labelRow = form.axisLabelsBelow ? f.y0s + h : f.y0s - h;
    drawNumber(view, 1, 1, 0, f.x0s - w, f.y1s - h, colour);
    drawNumber(view, 1, 1, 0, f.x1s, labelRow, colour);
    drawNumber(view, 2, 1, 0, x2, labelRow, colour);
    drawNumber(view, -1, 1, 0, xMinus1, labelRow, colour);
    if (form.axisLabelsBelow) drawNumber(view, 0, 1, 0, f.x0s - w, labelRow, colour);
    platform::setColour(colour);
}

void drawGrid(QuadraticView& view) {
    const common::ScreenMetrics& m = common::screenMetrics();
    const common::UnitFrame& f = view.frame;
    const int labelColour = view.profile().gridLabelColour;
    platform::setColour(3);
    // Counting tenths in integers keeps rounding errors from adding up: k = -10 to 20 gives x from
    // -1.0 to 2.0, labelled at multiples of 0.5.
    for (int k = -10; k <= 20; ++k) {
        const double x = k / 10.0;
        const int column = columnOf(view, x);
        platform::setColour(3);
        platform::line(column, f.y0s, column, f.y1s);
        if (k % 5 == 0) drawNumber(view, x, 3, 1, column - 12, f.y1s - 2 * m.charHeight, labelColour);
    }
    const int left = columnOf(view, -1);
    const int right = columnOf(view, 2);
    for (int k = 0; k <= 10; ++k) {
        const double y = k / 10.0;
        const int row = rowOf(view, y);
        platform::setColour(3);
        platform::line(left, row, right, row);
        drawNumber(view, y, 3, 1, 2 * f.x1s - f.x0s + m.charWidth, row, labelColour);
    }
    platform::setColour(1);
}

void drawScale(QuadraticView& view) {
    const common::ScreenMetrics& m = common::screenMetrics();
    const int w = m.charWidth;
    const int h = m.charHeight;
    const common::WorldWindow& win = view.window;
    const double height = win.ymax - win.ymin;
    const double width = win.xmax - win.xmin;
    // A reversed, empty or unbounded window has no scale.
    if (!(height > 0) || !std::isfinite(height) || !(width > 0) || !std::isfinite(width)) {
        platform::setColour(1);
        return;
    }
    // Finds a power of ten e, at most 0.1, that fits more than 10 times into the height. Height 3
    // gives e = 0.1, m10 = 3 and step 0.3; height 0.9 gives e = 0.01, m10 = 9 and step 0.09. More
    // than 10 units keep m10 at 1 or above, so the lines advance.
    double e = 1;
    do {
        e /= 10;
    } while (!(height / e > 10));
    platform::setColour(common::kTextColour);
    const double m10 = std::floor(std::round(height / e) / 10);  // integer division
    const double step = m10 * e;
    const int stepY = roundedInt(m.maxY * step / height);
    const int stepX = roundedInt(m.maxX * step / width);
    // Every line lies on the screen or just beyond it, so a few hundred
    // steps always reach the far edge; the bound only guards odd rounding.
    constexpr int kMaxLines = 1000;
    // Starting from ymin rounded to a multiple of e keeps the labels short decimals: ymin = -1.5
    // with e = 0.1 and m10 = 3 gives -15, then lines at -1.2, -0.9 and so on.
    const double firstY = std::round(win.ymin / e);
    for (int k = 1; k <= kMaxLines; ++k) {
        const double v = (firstY + k * m10) * e;
        const int y = rowOf(view, v);
        platform::setColour(common::kTextColour);
        platform::line(2 * w, y, m.maxX - 6 * w, y);
        drawNumber(view, v, 10, 7, 70 * w, y, common::kTextColour);
        // Rows fall as v rises, so the last line is the first one less than two steps from the
        // top. Doubling a stepY near its limit of 2000000000 would overflow int, hence 64 bits.
        if (2 * std::int64_t{stepY} > y) break;
    }
    const double firstX = std::round(win.xmin / e);
    for (int k = 1; k <= kMaxLines; ++k) {
        const double u = (firstX + k * m10) * e;
        const int x = columnOf(view, u);
        platform::setColour(common::kTextColour);
        platform::line(x, 2 * h, x, m.maxY - 3 * h);
        // Labels go to k = 2, 5, 8 and so on, in the text row above the lines' upper ends.
        if (k % 3 == 2) drawNumber(view, u, 10, 7, x - 5 * w, h, common::kTextColour);
        if (x > m.maxX - 2 * std::int64_t{stepX}) break;
    }
    platform::setColour(1);
}

}  // namespace quadratic
