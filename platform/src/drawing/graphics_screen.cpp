// Screen switching, colours, line style, viewport, clearing and single
// pixels of the graphics screen.
#include <algorithm>

#include "current_device.hpp"
#include "drawing/graphics_internal.hpp"
#include "platform/graphics.hpp"

namespace platform {

using detail::clipRect;
using detail::paletteIndex;

void showGraphics() {
    Device& d = detail::activeDevice();
    d.graphicsModeEntered = true;
    d.frame.pixels.fill(0);
    // Everything but the two colours goes back to its initial value.
    GraphicsState reset;
    reset.background = d.graphics.background;
    reset.colour = d.graphics.colour;
    d.graphics = reset;
    d.shown = ScreenKind::graphics;
    d.refreshNow();
}

void showText() {
    Device& d = detail::activeDevice();
    d.shown = ScreenKind::text;
    d.refreshNow();
}

bool graphicsShown() { return device().shown == ScreenKind::graphics; }

void setBackgroundColour(int colour) {
    Device& d = detail::activeDevice();
    d.graphics.background = paletteIndex(colour);
    d.tick();
}

int backgroundColour() { return detail::activeDevice().graphics.background; }

void setColour(int colour) { detail::activeDevice().graphics.colour = paletteIndex(colour); }

int colour() { return detail::activeDevice().graphics.colour; }

// Thickness 2 draws two pixels wide; anything below 2 is normal width and
// anything above 3 is thick (3).
void setLineStyle(LineStyle style, int thickness) {
    GraphicsState& g = detail::activeDevice().graphics;
    g.lineStyle = style;
    g.thickness = std::clamp(thickness, 1, 3);
}

// The hot paths of the pixel scans: tick() comes last, so its rare call to
// the clock is a tail call and the fast path needs no saved registers.
void putPixel(int x, int y, int colour) {
    Device& d = detail::activeDevice();
    const GraphicsState& g = d.graphics;
    detail::plotClipped(d.frame, clipRect(g), static_cast<std::int64_t>(x) + g.viewportX1,
                        static_cast<std::int64_t>(y) + g.viewportY1, paletteIndex(colour));
    d.tick();
}

int getPixel(int x, int y) {
    Device& d = detail::activeDevice();
    const std::int64_t ax = static_cast<std::int64_t>(x) + d.graphics.viewportX1;
    const std::int64_t ay = static_cast<std::int64_t>(y) + d.graphics.viewportY1;
    const int value = ax < 0 || ax > kMaxX || ay < 0 || ay > kMaxY
                          ? 0
                          : d.frame.pixels[static_cast<std::size_t>(ay * kScreenWidth + ax)];
    d.tick();
    return value;
}

// The corners are limited to the screen and put in order, so the viewport
// is never empty and never reaches outside the screen. The current point
// moves to the viewport's origin.
void setViewport(int x1, int y1, int x2, int y2, bool clip) {
    GraphicsState& g = detail::activeDevice().graphics;
    x1 = std::clamp(x1, 0, kMaxX);
    x2 = std::clamp(x2, 0, kMaxX);
    y1 = std::clamp(y1, 0, kMaxY);
    y2 = std::clamp(y2, 0, kMaxY);
    g.viewportX1 = std::min(x1, x2);
    g.viewportX2 = std::max(x1, x2);
    g.viewportY1 = std::min(y1, y2);
    g.viewportY2 = std::max(y1, y2);
    g.clip = clip;
    g.currentX = 0;
    g.currentY = 0;
}

void clearViewport() {
    Device& d = detail::activeDevice();
    GraphicsState& g = d.graphics;
    for (int y = g.viewportY1; y <= g.viewportY2; ++y) {
        auto row = d.frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kScreenWidth;
        std::fill(row + g.viewportX1, row + g.viewportX2 + 1, std::uint8_t{0});
    }
    g.currentX = 0;
    g.currentY = 0;
    d.tick();
}

void clearGraphics() {
    Device& d = detail::activeDevice();
    d.frame.pixels.fill(0);
    d.graphics.currentX = 0;
    d.graphics.currentY = 0;
    d.tick();
}

}  // namespace platform
