// Reading columns and plotting batches: the same pixels as getPixel and
// putPixel give one at a time, under every viewport and clip setting.
#include "platform/bulk_pixels.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "headless_fixture.hpp"
#include "platform/graphics.hpp"

namespace {

using namespace platform;

// Pixels around the edges of every viewport below and far outside the
// screen, with colours beyond 15 and repeated positions (the last wins).
std::vector<PlotPixel> testPixels() {
    std::vector<PlotPixel> pixels;
    // A fixed start value gives the same pixels on every run, so a failure can be repeated.
    std::uint32_t state = 7;
    auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short periods, so the bottom eight are
        // dropped before the remainder is taken.
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
    };
    // Gives x from -30 to 669, y from -30 to 509 and colours from -8 to 31. Braced initialisers
    // are evaluated left to right, so the sequence is fixed too.
    for (int i = 0; i < 20000; ++i)
        pixels.push_back({static_cast<std::int16_t>(next(700) - 30), static_cast<std::int16_t>(next(540) - 30),
                          static_cast<std::int16_t>(next(40) - 8)});
    // The extremes of the 16-bit coordinates, where adding a viewport origin would overflow in
    // 16-bit arithmetic.
    for (const std::int16_t far : {std::int16_t{-32768}, std::int16_t{32767}}) {
        pixels.push_back({far, 5, 3});
        pixels.push_back({5, far, 3});
    }
    return pixels;
}

TEST(BulkPixels, PlotPixelsDrawsWhatPutPixelDraws) {
    struct Viewport {
        int x1, y1, x2, y2;
        bool clip;
    };
    // One list serves both ways of drawing. The viewports are the full screen, an inner area with
    // and without clipping, the single bottom right pixel and an unclipped strip at the bottom
    // left.
    const std::vector<PlotPixel> pixels = testPixels();
    for (const Viewport& v :
         {Viewport{0, 0, kMaxX, kMaxY, true}, Viewport{100, 50, 300, 200, true}, Viewport{100, 50, 300, 200, false},
          Viewport{639, 479, 639, 479, true}, Viewport{0, 470, 20, 479, false}}) {
        // Copied out of the block, so the first device is gone before the second is created; the
        // drawing functions name no device themselves.
        Framebuffer expected;
        {
            platform_test::HeadlessDevice d;
            setViewport(v.x1, v.y1, v.x2, v.y2, v.clip);
            for (const PlotPixel& p : pixels) putPixel(p.x, p.y, p.colour);
            expected = d->frame;
        }
        platform_test::HeadlessDevice d;
        setViewport(v.x1, v.y1, v.x2, v.y2, v.clip);
        plotPixels(pixels);
        // Comparing inside EXPECT_TRUE keeps a failure from printing every pixel; the message
        // names the viewport instead.
        EXPECT_TRUE(d->frame.pixels == expected.pixels) << v.x1 << "," << v.y1 << " clip " << v.clip;
    }
}

TEST(BulkPixels, PlotColumnsDrawsWhatPutPixelDrawsAndLeavesNegativeColours) {
    struct Viewport {
        int x1, y1, x2, y2;
        bool clip;
    };
    // Colours beyond 15, negative ones (left), columns longer than the
    // screen, so that both ends are clipped, and blocks across its sides.
    std::vector<std::int8_t> colours;
    // Cycles through -3 to 19, so three values in every 23 are negative. The 5000 entries must
    // cover the largest block, 3 * 480 = 1440.
    for (int k = 0; k < 5000; ++k) colours.push_back(static_cast<std::int8_t>(k % 23 - 3));
    struct Block {
        int x, y, dy, columns, height;
    };
    // A dy of -1 walks up the screen. The starts at two billion either way stay far outside it for
    // all 700 steps, and the last two blocks are empty, one by height and one by column count.
    const std::vector<Block> blocks{
        {0, 0, 1, 1, 480},   {5, 479, -1, 3, 480}, {300, -100, 1, 2, 700},       {301, 600, -1, 1, 700},
        {630, 40, 1, 7, 3},  {200, 120, -1, 1, 1}, {-3, 10, 1, 5, 50},           {-1, 10, 1, 1, 50},
        {640, 10, 1, 2, 50}, {20, 470, 1, 30, 20}, {10, -2000000000, 1, 1, 700}, {11, 2000000000, -1, 1, 700},
        {12, 7, 1, 1, 0},    {13, 7, 1, 0, 40}};
    for (const Viewport& v : {Viewport{0, 0, kMaxX, kMaxY, true}, Viewport{100, 50, 300, 200, true},
                              Viewport{100, 50, 300, 200, false}, Viewport{0, 470, 20, 479, false}}) {
        Framebuffer expected;
        {
            platform_test::HeadlessDevice d;
            setViewport(v.x1, v.y1, v.x2, v.y2, v.clip);
            for (const Block& b : blocks) {
                for (int c = 0; c < b.columns; ++c) {
                    for (int k = 0; k < b.height; ++k) {
                        // Colours lie column after column: with height 50, step 3 of column 2 is
                        // entry 103.
                        const std::int8_t colour = colours[static_cast<std::size_t>(c * b.height + k)];
                        // Computed in long and limited before the cast, since putPixel takes an
                        // int. Rows beyond the limit are off the screen under each of these
                        // viewports.
                        const long y = static_cast<long>(b.y) + static_cast<long>(b.dy) * k;
                        if (colour >= 0 && y >= -100000 && y <= 100000) putPixel(b.x + c, static_cast<int>(y), colour);
                    }
                }
            }
            expected = d->frame;
        }
        platform_test::HeadlessDevice d;
        setViewport(v.x1, v.y1, v.x2, v.y2, v.clip);
        for (const Block& b : blocks)
            plotColumns(b.x, b.y, b.dy, b.columns, b.height,
                        std::span<const std::int8_t>(colours.data(), static_cast<std::size_t>(b.columns * b.height)));
        EXPECT_TRUE(d->frame.pixels == expected.pixels) << v.x1 << "," << v.y1 << " clip " << v.clip;
    }
}

TEST(BulkPixels, ColumnsReadWhatGetPixelReadsWhateverTheViewport) {
    platform_test::HeadlessDevice d;
    // Plotted before the viewport is narrowed, so the whole screen holds varied pixels. A reader
    // that wrongly added the viewport's origin would then fetch different ones.
    plotPixels(testPixels());
    setViewport(100, 50, 300, 200, true);  // reading is in screen coordinates
    for (const int x : {0, 1, 317, kMaxX}) {
        // Three entries longer than the screen is high. The filler 99 is no colour index, so an
        // entry that was not written gives itself away.
        std::array<std::uint8_t, kScreenHeight + 3> rows;
        rows.fill(99);
        readColumn(x, rows);
        // ASSERT stops at the first wrong row instead of reporting up to 480 of them.
        for (int y = 0; y < kScreenHeight; ++y) ASSERT_EQ(rows[static_cast<std::size_t>(y)], d->frame.at(x, y)) << x;
        EXPECT_EQ(rows[kScreenHeight], 0);  // below the screen
        // A span shorter than the screen receives just the top rows.
        std::array<std::uint8_t, 10> top;
        readColumn(x, top);
        for (int y = 0; y < 10; ++y) EXPECT_EQ(top[static_cast<std::size_t>(y)], d->frame.at(x, y));
    }
    // Columns off the screen must overwrite the filler with zeros, not leave it.
    for (const int x : {-1, kScreenWidth, -100000}) {
        std::array<std::uint8_t, 5> rows;
        rows.fill(99);
        readColumn(x, rows);
        EXPECT_EQ(rows, (std::array<std::uint8_t, 5>{})) << x;
    }

    // Kept on the heap because it holds an entry for every pixel of the screen.
    const auto picture = std::make_unique<ColumnPicture>();
    readScreenByColumns(*picture);
    // Here too each column is contiguous: pixel (2, 5) is entry 2 * 480 + 5 = 965.
    for (int x = 0; x < kScreenWidth; ++x)
        for (int y = 0; y < kScreenHeight; ++y)
            ASSERT_EQ((*picture)[static_cast<std::size_t>(x) * kScreenHeight + static_cast<std::size_t>(y)],
                      d->frame.at(x, y))
                << x << "," << y;
}

}  // namespace
