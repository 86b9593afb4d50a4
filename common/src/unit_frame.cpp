// The unit window of the affine pictures and its axes.
#include "common/unit_frame.hpp"

#include <cmath>

#include "platform/graphics.hpp"

namespace common {

UnitWindow setUnitWindow(double a) {
    // A scale of 0 (or one that is not a finite number) would give no
    // window at all; it is taken as 1.
    if (!std::isfinite(a) || a == 0) a = 1;
    UnitWindow result;
    result.window.xmin = -0.6 / a;
    result.window.xmax = 1.2 / a;
    result.window.ymin = -0.2 / a;
    result.window.ymax = 1.2 / a;
    result.frame = unitFrameOf(result.window);
    return result;
}

UnitFrame unitFrameOf(const WorldWindow& window) {
    UnitFrame frame;
    frame.x0s = worldToScreenX(window.xmin, window.xmax, 0);
    frame.y0s = worldToScreenY(window.ymin, window.ymax, 0);
    frame.x1s = worldToScreenX(window.xmin, window.xmax, 1);
    frame.y1s = worldToScreenY(window.ymin, window.ymax, 1);
    return frame;
}

void drawAxes(int colour, const UnitFrame& frame, AxesForm form, GlyphTable& table) {
    const ScreenMetrics& m = screenMetrics();
    platform::setColour(colour);
    platform::line(m.charWidth, frame.y0s, m.maxX - m.charWidth, frame.y0s);
    platform::line(frame.x0s, m.charHeight, frame.x0s, m.maxY - m.charHeight);
    tickHorizontal(frame.x0s, frame.y1s);
    tickVertical(frame.x1s, frame.y0s);
    if (form == AxesForm::collage) {
        drawGlyphNumber(0, 1, 0, frame.x0s - 10, frame.y0s + m.charHeight, colour, table);
        drawGlyphNumber(1, 1, 0, frame.x1s, frame.y0s + m.charHeight, colour, table);
        drawGlyphNumber(1, 1, 0, frame.x0s - 10, frame.y1s, colour, table);
    } else {
        drawGlyphNumber(1, 1, 0, frame.x0s - 2 * m.charWidth, frame.y1s - m.charHeight, colour, table);
        drawGlyphNumber(1, 1, 0, frame.x1s + m.charWidth / 2, frame.y0s + m.charHeight, colour, table);
    }
}

}  // namespace common
