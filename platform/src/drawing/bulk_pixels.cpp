/*
 * Copies many pixels at once between the caller's buffers and the current device's frame, which is
 * stored row by row with kScreenWidth bytes a row. The readers take absolute screen columns and
 * ignore the viewport, while the plotters add the viewport origin and keep to the rectangle from
 * clipRect. Pixel loops write to the frame directly, so clipping has to be settled before an
 * address is used. Work is reported through tick(), and an immediate refresh goes through
 * refreshNow instead.
 */
#include "platform/bulk_pixels.hpp"

#include <algorithm>

#include "current_device.hpp"
#include "drawing/graphics_internal.hpp"

namespace platform {

void readColumn(int x, std::span<std::uint8_t> rows) {
    Device& d = detail::activeDevice();
    // A column off the screen counts as 0 readable rows, so the fill below zeroes the whole span;
    // otherwise only entries past the last screen row become 0.
    const std::size_t onScreen = x < 0 || x > kMaxX ? 0 : std::min<std::size_t>(rows.size(), kScreenHeight);
    const std::uint8_t* at = d.frame.pixels.data() + (onScreen > 0 ? x : 0);
    for (std::size_t y = 0; y < onScreen; ++y, at += kScreenWidth) rows[y] = *at;
    std::fill(rows.begin() + static_cast<std::ptrdiff_t>(onScreen), rows.end(), std::uint8_t{0});
    d.tick();
}

// Blocks of 8 columns: each row of the frame is read 8 bytes at a time, and
// the 8 columns being written stay in the cache.
void readScreenByColumns(ColumnPicture& pixels) {
    Device& d = detail::activeDevice();
    const std::uint8_t* frame = d.frame.pixels.data();
    constexpr int kBlock = 8;
    // A width that is no multiple of the block would make the last block read past the right edge
    // of each row.
    static_assert(kScreenWidth % kBlock == 0);
    for (int x0 = 0; x0 < kScreenWidth; x0 += kBlock) {
        for (int y = 0; y < kScreenHeight; ++y) {
            const std::uint8_t* row = frame + static_cast<std::size_t>(y) * kScreenWidth + x0;
            for (int k = 0; k < kBlock; ++k)
                pixels[static_cast<std::size_t>(x0 + k) * kScreenHeight + static_cast<std::size_t>(y)] = row[k];
        }
        d.tick();
    }
}

void plotPixels(std::span<const PlotPixel> pixels) {
    Device& d = detail::activeDevice();
    const GraphicsState& g = d.graphics;
    const detail::ClipRect clip = detail::clipRect(g);
    const auto left = static_cast<int>(clip.x1);
    const auto top = static_cast<int>(clip.y1);
    // As unsigned offsets from the clip rectangle's corner, one compare per
    // coordinate does the clipping; the viewport is never empty.
    const auto spanX = static_cast<unsigned>(clip.x2 - clip.x1);
    const auto spanY = static_cast<unsigned>(clip.y2 - clip.y1);
    // With clipping on the shifts are 0, as the clip corner is the viewport origin; with it off
    // the corner is (0, 0) and they equal that origin.
    const int shiftX = g.viewportX1 - left;
    const int shiftY = g.viewportY1 - top;
    std::uint8_t* corner = d.frame.pixels.data() + static_cast<std::size_t>(top) * kScreenWidth + left;
    std::size_t done = 0;
    while (done < pixels.size()) {
        const std::size_t end = std::min(pixels.size(), done + static_cast<std::size_t>(detail::kPixelsPerTick));
        for (std::size_t i = done; i < end; ++i) {
            const PlotPixel& p = pixels[i];
            // A coordinate left of the corner wraps to a huge value: with columns 10 to 20
            // visible, screen column 9 gives 4294967295, which exceeds the span of 10.
            const auto dx = static_cast<unsigned>(p.x + shiftX);
            const auto dy = static_cast<unsigned>(p.y + shiftY);
            if (dx > spanX || dy > spanY) continue;
            corner[static_cast<std::size_t>(dy) * kScreenWidth + dx] = detail::paletteIndex(p.colour);
        }
        done = end;
        d.tick();
    }
}

// Entry c * height + k of colours goes to column x + c, row y + dy * k. A negative entry leaves
// its pixel as it was. Nothing is drawn if dy is neither 1 nor -1 or if colours is too short.
void plotColumns(int x, int y, int dy, int columns, int height, std::span<const std::int8_t> colours) {
    Device& d = detail::activeDevice();
    const GraphicsState& g = d.graphics;
    const detail::ClipRect clip = detail::clipRect(g);
    const std::int64_t ax = static_cast<std::int64_t>(x) + g.viewportX1;
    const std::int64_t ay = static_cast<std::int64_t>(y) + g.viewportY1;
    const std::int64_t n = std::max(height, 0);
    const std::int64_t width = std::max(columns, 0);
    // The columns c and the k in the clip rectangle.
    const std::int64_t firstColumn = std::max<std::int64_t>(0, clip.x1 - ax);
    const std::int64_t lastColumn = std::min(width - 1, clip.x2 - ax);
    std::int64_t first = 0;
    std::int64_t last = -1;
    if (dy == 1 || dy == -1) {
        const std::int64_t toTop = dy * (clip.y1 - ay);     // k of row y1
        const std::int64_t toBottom = dy * (clip.y2 - ay);  // k of row y2
        // Going upwards swaps the two limits, hence min and max. With dy -1, ay 10 and rows 0 to
        // 99 visible, toTop is 10 and toBottom -89, so k runs from 0 to at most 10.
        first = std::max<std::int64_t>(0, std::min(toTop, toBottom));
        last = std::min(n - 1, std::max(toTop, toBottom));
    }
    if (firstColumn <= lastColumn && static_cast<std::size_t>(width * n) <= colours.size()) {
        const std::int64_t visible = lastColumn - firstColumn + 1;
        for (std::int64_t k = first; k <= last; ++k) {
            std::uint8_t* row =
                d.frame.pixels.data() + static_cast<std::size_t>((ay + dy * k) * kScreenWidth + ax + firstColumn);
            const std::int8_t* from = colours.data() + firstColumn * n + k;
            for (std::int64_t c = 0; c < visible; ++c) {
                const std::int8_t colour = from[c * n];
                if (colour >= 0) row[c] = detail::paletteIndex(colour);
            }
        }
    }
    // Ticks follow the requested area, even where it was clipped or not drawn: 10 columns of 30
    // make 300 entries and 2 ticks.
    for (std::int64_t k = 0; k < width * n; k += detail::kPixelsPerTick) d.tick();
}

void refreshScreen() { detail::activeDevice().refreshNow(); }

void acknowledgeFatalMessage() {
    Device& d = detail::activeDevice();
    d.backend().acknowledgeFatalMessage(d);
}

}  // namespace platform
