// Helpers shared by the drawing primitives: the clip rectangle in absolute
// screen coordinates and the clipped pixel store.
#pragma once

#include <cstdint>

#include "platform/device.hpp"

namespace platform::detail {

// Inclusive rectangle of absolute screen pixels that may be drawn.
struct ClipRect {
    std::int64_t x1, y1, x2, y2;
    bool contains(std::int64_t x, std::int64_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The viewport when clipping is on, else the whole screen. The viewport is
// always kept inside the screen (see setViewport).
inline ClipRect clipRect(const GraphicsState& g) {
    if (g.clip) return {g.viewportX1, g.viewportY1, g.viewportX2, g.viewportY2};
    return {0, 0, kMaxX, kMaxY};
}

// Stores a pixel at absolute coordinates if it lies in the clip rectangle.
inline void plotClipped(Framebuffer& frame, const ClipRect& clip, std::int64_t x, std::int64_t y, std::uint8_t colour) {
    if (clip.contains(x, y)) frame.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
}

inline std::uint8_t paletteIndex(int colour) { return static_cast<std::uint8_t>(colour & 15); }

// Drawing primitives call tick() once per this many pixels on long runs.
inline constexpr int kPixelsPerTick = 256;

}  // namespace platform::detail
