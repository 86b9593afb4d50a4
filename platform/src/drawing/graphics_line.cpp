// Lines, the current point and rectangles.
//
// A line from (x1, y1) to (x2, y2) runs along its major axis, the one with
// the larger extent n = max(|x2 - x1|, |y2 - y1|) (x when both are equal),
// and has exactly one pixel for each of the n + 1 major coordinates, both
// ends included. Step k (0..n) lies at
//     major = major1 + k * sign(major2 - major1)
//     minor = minor1 + floor((2 * dMinor * k + n) / (2 * n))
// that is minor1 + dMinor * k / n rounded to the nearest integer, halves
// upwards. Halves upwards in absolute terms makes a line and its reverse
// identical. Clipping works on that formula: the visible range of k is found
// by binary search, so a line with endpoints near +-2^31 costs only its
// visible pixels and draws exactly the visible part of the unclipped line.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "current_device.hpp"
#include "drawing/graphics_internal.hpp"
#include "platform/graphics.hpp"

namespace platform {

namespace {

using detail::ClipRect;
using detail::firstTrue;

// Products of two 33-bit coordinate differences need more than 64 bits.
__extension__ typedef __int128 Wide;

// floor(a / b) for b > 0.
Wide floorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// One line along its major axis (n >= 1 steps).
struct Run {
    std::int64_t majorStart;
    std::int64_t minorStart;
    std::int64_t minorDelta;  // |minorDelta| <= n
    std::int64_t n;
    std::int64_t majorStep;  // +1 or -1

    std::int64_t minorAt(std::int64_t k) const {
        return minorStart + static_cast<std::int64_t>(floorDiv(Wide{2} * minorDelta * k + n, Wide{2} * n));
    }
};

// Draws the visible steps of the run; returns how many steps it visited.
template <bool XMajor>
std::int64_t drawRun(Framebuffer& frame, const ClipRect& clip, const Run& run, std::uint8_t colour, bool dashed) {
    const std::int64_t majorMin = XMajor ? clip.x1 : clip.y1;
    const std::int64_t majorMax = XMajor ? clip.x2 : clip.y2;
    const std::int64_t minorMin = XMajor ? clip.y1 : clip.x1;
    const std::int64_t minorMax = XMajor ? clip.y2 : clip.x2;

    // Steps whose major coordinate is visible.
    auto [kLo, kHi] = detail::stepsInside(run.majorStart, run.majorStep, majorMin, majorMax, run.n);
    if (kLo > kHi) return 0;

    // The minor coordinate is monotonic in k, so the steps where it is
    // visible form one interval.
    if (run.minorDelta >= 0) {
        kLo = firstTrue(kLo, kHi, [&](std::int64_t k) { return run.minorAt(k) >= minorMin; });
        kHi = firstTrue(kLo, kHi, [&](std::int64_t k) { return run.minorAt(k) > minorMax; }) - 1;
    } else {
        kLo = firstTrue(kLo, kHi, [&](std::int64_t k) { return run.minorAt(k) <= minorMax; });
        kHi = firstTrue(kLo, kHi, [&](std::int64_t k) { return run.minorAt(k) < minorMin; }) - 1;
    }
    if (kLo > kHi) return 0;

    // Walk the visible steps with the quotient and remainder of
    // (2 * minorDelta * k + n) / (2 * n); both fit 64 bits.
    const std::int64_t denominator = 2 * run.n;
    const std::int64_t increment = 2 * run.minorDelta;
    const Wide start = Wide{increment} * kLo + run.n;
    Wide quotient = floorDiv(start, denominator);
    std::int64_t remainder = static_cast<std::int64_t>(start - quotient * denominator);
    std::int64_t minor = run.minorStart + static_cast<std::int64_t>(quotient);
    std::int64_t major = run.majorStart + run.majorStep * kLo;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        // Dashes: 6 pixels on, 4 off, counted from the line's start.
        if (!dashed || k % 10 < 6) {
            if (XMajor) {
                detail::plotClipped(frame, clip, major, minor, colour);
            } else {
                detail::plotClipped(frame, clip, minor, major, colour);
            }
        }
        major += run.majorStep;
        remainder += increment;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++minor;
        } else if (remainder < 0) {
            remainder += denominator;
            --minor;
        }
    }
    return kHi - kLo + 1;
}

// Absolute screen coordinates, 64 bits so that nothing overflows.
void drawLine(Device& d, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    const GraphicsState& g = d.graphics;
    const ClipRect clip = detail::clipRect(g);
    const auto colour = detail::paletteIndex(g.colour);
    const bool dashed = g.lineStyle == LineStyle::dashed;

    // Thick lines are the line repeated beside itself, across the major axis.
    static constexpr std::array<std::int64_t, 3> kOffsets = {0, 1, -1};
    const std::size_t copies = g.thickness >= 3 ? 3 : g.thickness == 2 ? 2 : 1;

    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    std::int64_t visited = 0;
    for (std::size_t i = 0; i < copies; ++i) {
        const std::int64_t offset = kOffsets[i];
        if (adx == 0 && ady == 0) {
            detail::plotClipped(d.frame, clip, x1, y1 + offset, colour);
        } else if (adx >= ady) {
            visited += drawRun<true>(d.frame, clip, Run{x1, y1 + offset, dy, adx, dx > 0 ? 1 : -1}, colour, dashed);
        } else {
            visited += drawRun<false>(d.frame, clip, Run{y1, x1 + offset, dx, ady, dy > 0 ? 1 : -1}, colour, dashed);
        }
    }
    d.tick();
    for (; visited >= detail::kPixelsPerTick; visited -= detail::kPixelsPerTick) d.tick();
}

int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void line(int x1, int y1, int x2, int y2) {
    Device& d = detail::activeDevice();
    const std::int64_t ox = d.graphics.viewportX1;
    const std::int64_t oy = d.graphics.viewportY1;
    drawLine(d, x1 + ox, y1 + oy, x2 + ox, y2 + oy);
}

void moveTo(int x, int y) {
    GraphicsState& g = detail::activeDevice().graphics;
    g.currentX = x;
    g.currentY = y;
}

// The current point stays an int: a relative move past the int range stops
// at its limit.
void moveRel(int dx, int dy) {
    GraphicsState& g = detail::activeDevice().graphics;
    g.currentX = clampToInt(static_cast<std::int64_t>(g.currentX) + dx);
    g.currentY = clampToInt(static_cast<std::int64_t>(g.currentY) + dy);
}

void lineTo(int x, int y) {
    GraphicsState& g = detail::activeDevice().graphics;
    const int fromX = g.currentX;
    const int fromY = g.currentY;
    g.currentX = x;
    g.currentY = y;
    line(fromX, fromY, x, y);
}

void lineRel(int dx, int dy) {
    GraphicsState& g = detail::activeDevice().graphics;
    lineTo(clampToInt(static_cast<std::int64_t>(g.currentX) + dx),
           clampToInt(static_cast<std::int64_t>(g.currentY) + dy));
}

void rectangle(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

}  // namespace platform
