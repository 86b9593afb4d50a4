// Screen set-up, the world-to-screen mapping and the small drawing
// primitives shared by all programs.
#include "common/screen.hpp"

#include "common/world_mapping.hpp"
#include "platform/graphics.hpp"
#include "platform/pointer.hpp"
#include "platform/title.hpp"

namespace common {

namespace {

// The single metrics record behind screenMetrics, built on the first call. startGraphics alone
// fills it, and the mapping functions and clearBox read it, so startGraphics must have run before
// them.
ScreenMetrics& metricsRecord() {
    static ScreenMetrics metrics;
    return metrics;
}

// The two arms of a cross, in the colour; the drawing colour is kept.
void drawArms(int x, int y, int arm, int colour) {
    const int saved = platform::colour();
    platform::setColour(colour);
    platform::line(x - arm, y, x + arm, y);
    platform::line(x, y - arm, x, y + arm);
    platform::setColour(saved);
}

}  // namespace

const ScreenMetrics& screenMetrics() { return metricsRecord(); }

ScreenMetrics readScreenMetrics() {
    ScreenMetrics metrics;
    metrics.maxX = static_cast<std::int16_t>(platform::kMaxX);
    metrics.maxY = static_cast<std::int16_t>(platform::kMaxY);
    metrics.charWidth = static_cast<std::int16_t>(platform::textWidth("O"));
    metrics.charHeight = static_cast<std::int16_t>(platform::textHeight("O"));
    return metrics;
}

void startGraphics() {
    // The headless and window back ends both offer the 640x480 mode, so
    // entering it cannot fail here.
    platform::showGraphics();
    metricsRecord() = readScreenMetrics();
    // Graphics mode was entered only to take the measurements; the program goes on with the text
    // screen showing until showGraphicsScreen is called.
    showTextScreen();
}

void showGraphicsScreen() {
    platform::showGraphics();
    platform::setBackgroundColour(15);
}

// The console shows the program's menus and dialogues: the title names the
// program alone again.
void showTextScreen() {
    platform::setTitle("");
    platform::showText();
}

std::int16_t worldToScreenX(double xmin, double xmax, double x) {
    // With maxX 639 and a window from -0.6 to 1.2, x = 0 gives 639 * 0.6 / 1.8 = 213.
    return AxisMapper(screenMetrics().maxX, xmin, xmax).column(x);
}

std::int16_t worldToScreenY(double ymin, double ymax, double y) {
    // Rows count downwards, so ymax maps to row 0. A y above the window gives -1 and one below it
    // gives maxY + 1, both just off the screen.
    return AxisMapper(screenMetrics().maxY, ymin, ymax).row(y);
}

void setPointerWindow(const WorldWindow& window) {
    platform::setPointerWindow({window.xmin, window.xmax, window.ymin, window.ymax});
}

ScreenPoint worldToScreen(const WorldWindow& window, double x, double y) {
    return {worldToScreenX(window.xmin, window.xmax, x), worldToScreenY(window.ymin, window.ymax, y)};
}

void clearBox(int x1, int y1, int x2, int y2) {
    const ScreenMetrics& m = screenMetrics();
    platform::setViewport(x1, y1, x2, y2, true);
    platform::clearViewport();
    // Back to the full screen, or later drawing would stay tied to the box.
    platform::setViewport(0, 0, m.maxX, m.maxY, true);
}

void tickHorizontal(int x, int y) { platform::line(x - 4, y, x + 4, y); }

void tickVertical(int x, int y) { platform::line(x, y - 4, x, y + 4); }

void drawCross(int x, int y, int colour) { drawArms(x, y, 3, colour); }

void drawThickCross(int x, int y, int colour) {
    platform::setLineStyle(platform::LineStyle::solid, 3);
    drawArms(x, y, 7, colour);
    // drawArms restores the colour but not the line style, so the width goes back to 1 here,
    // whatever style the caller had set.
    platform::setLineStyle(platform::LineStyle::solid, 1);
}

void drawCentredCross(int x, int y, int colour, int centreColour) {
    drawCross(x, y, colour);
    // Drawn last, because both arms pass through this pixel and would cover it.
    platform::putPixel(x, y, centreColour);
}

}  // namespace common
