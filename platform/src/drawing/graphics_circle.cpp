// Circles by the midpoint rule, with square pixels.
//
// In the octant from the top of the circle (0, r) to the diagonal, column x
// has the pixel at height
//     y(x) = the largest y with x^2 + y^2 - y < r^2,
// which is exactly the column the midpoint algorithm steps to (it asks
// whether the midpoint (x, y - 1/2) lies inside the circle). The octant ends
// at the last x with x <= y(x); the other seven octants are its mirror
// images. Instead of stepping along the whole octant, each mirror image only
// visits the columns (or rows) where it can be visible, so a huge circle
// crossing the screen costs no more than a small one.
#include <array>
#include <cmath>
#include <cstdint>

#include "current_device.hpp"
#include "drawing/graphics_internal.hpp"
#include "platform/graphics.hpp"

namespace platform {

namespace {

using detail::ClipRect;

struct Octant {
    std::int64_t radiusSquared;

    bool inside(std::int64_t x, std::int64_t y) const { return x * x + y * y - y < radiusSquared; }

    // y(x) for 0 <= x < r.
    std::int64_t heightAt(std::int64_t x) const {
        const std::int64_t d = radiusSquared - x * x;
        auto y = static_cast<std::int64_t>((1.0L + std::sqrt(4.0L * static_cast<long double>(d) + 1.0L)) / 2.0L);
        while (y > 0 && y * (y - 1) >= d) --y;
        while ((y + 1) * y < d) ++y;
        return y;
    }
};

// One mirror image of the octant: the pixel for (x, y) is
// (cx + sx * x, cy + sy * y), or (cx + sx * y, cy + sy * x) when swapped.
struct Mirror {
    int sx, sy;
    bool swapped;
};

constexpr std::array<Mirror, 8> kMirrors = {{
    {1, 1, false},
    {-1, 1, false},
    {1, -1, false},
    {-1, -1, false},
    {1, 1, true},
    {-1, 1, true},
    {1, -1, true},
    {-1, -1, true},
}};

}  // namespace

// Circles are always solid and one pixel wide, whatever the line style.
void circle(int x, int y, int radius) {
    Device& d = detail::activeDevice();
    d.tick();
    if (radius < 0) return;
    const GraphicsState& g = d.graphics;
    const ClipRect clip = detail::clipRect(g);
    const auto colour = detail::paletteIndex(g.colour);
    const std::int64_t cx = static_cast<std::int64_t>(x) + g.viewportX1;
    const std::int64_t cy = static_cast<std::int64_t>(y) + g.viewportY1;
    const std::int64_t r = radius;
    if (r == 0) {
        detail::plotClipped(d.frame, clip, cx, cy, colour);
        return;
    }
    // Nothing to draw when the clip rectangle lies outside the bounding box.
    if (cx + r < clip.x1 || cx - r > clip.x2 || cy + r < clip.y1 || cy - r > clip.y2) return;

    const Octant octant{r * r};
    // The last column of the octant: x <= y(x) holds from 0 up to it and
    // fails beyond it.
    const std::int64_t lastX =
        detail::firstTrue(0, r - 1, [&](std::int64_t column) { return column > octant.heightAt(column); }) - 1;

    for (const Mirror& m : kMirrors) {
        // The screen axis that x runs along in this image, and its centre.
        const std::int64_t along = m.swapped ? cy : cx;
        const std::int64_t alongMin = m.swapped ? clip.y1 : clip.x1;
        const std::int64_t alongMax = m.swapped ? clip.y2 : clip.x2;
        const auto [first, last] = detail::stepsInside(along, m.swapped ? m.sy : m.sx, alongMin, alongMax, lastX);
        if (first > last) continue;

        std::int64_t h = octant.heightAt(first);
        for (std::int64_t ox = first; ox <= last; ++ox) {
            while (!octant.inside(ox, h)) --h;  // at most one step inside the octant
            const std::int64_t px = m.swapped ? cx + m.sx * h : cx + m.sx * ox;
            const std::int64_t py = m.swapped ? cy + m.sy * ox : cy + m.sy * h;
            detail::plotClipped(d.frame, clip, px, py, colour);
        }
        d.tick();
    }
}

}  // namespace platform
