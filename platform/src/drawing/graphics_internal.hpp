// Helpers shared by the drawing primitives: the clip rectangle in absolute
// screen coordinates, the clipped pixel store and the search for the visible
// steps of a line or a circle.
#pragma once

#include <algorithm>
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

// Steps first..last of a walk; empty when first > last.
struct StepRange {
    std::int64_t first;
    std::int64_t last;
};

// The steps k in 0..lastStep at which start + step * k (step +1 or -1)
// lies in min..max.
inline StepRange stepsInside(std::int64_t start, std::int64_t step, std::int64_t min, std::int64_t max,
                             std::int64_t lastStep) {
    return {std::max<std::int64_t>(step > 0 ? min - start : start - max, 0),
            std::min(step > 0 ? max - start : start - min, lastStep)};
}

// The first k in [lo, hi] for which `holds` is true, for a predicate that is
// false up to some k and true from there on; hi + 1 if it is never true.
template <class Predicate>
std::int64_t firstTrue(std::int64_t lo, std::int64_t hi, Predicate holds) {
    std::int64_t result = hi + 1;
    while (lo <= hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (holds(mid)) {
            result = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return result;
}

}  // namespace platform::detail
