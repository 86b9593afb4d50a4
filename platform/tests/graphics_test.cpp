// Pixels, colours, viewports, circles, text and the screen switch.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>

#include "headless_fixture.hpp"
#include "lit_pixels.hpp"
#include "platform/console.hpp"
#include "platform/font.hpp"
#include "platform/graphics.hpp"

namespace {

using namespace platform;
using platform_test::lit;
using platform_test::Pixels;

// Checks the drawing functions by calling them on a headless device and reading the result back. A
// HeadlessDevice has to exist before the first drawing call, since the free functions act on the
// device it installs; the tests reach the same device through d-> to look at its frame, text and
// graphics state. Circles are compared as pixel sets: drawnCircle collects what circle() lit, and
// referenceCircle computes the same shape independently.
TEST(Graphics, ColoursAreTakenModulo16AndPixelsOffTheScreenAreIgnored) {
    platform_test::HeadlessDevice d;
    // 17 becomes 1 and -1 becomes 15, so negative colours wrap upwards; the plain C++ remainder of
    // -1 by 16 would be -1.
    putPixel(1, 1, 17);
    putPixel(2, 2, -1);
    setColour(18);
    EXPECT_EQ(colour(), 2);
    setBackgroundColour(31);
    EXPECT_EQ(backgroundColour(), 15);
    EXPECT_EQ(getPixel(1, 1), 1);
    EXPECT_EQ(getPixel(2, 2), 15);
    putPixel(-1, 0, 3);
    putPixel(640, 0, 3);
    putPixel(INT_MAX, INT_MIN, 3);
    // Exactly the two valid pixels: a write at (640, 0) that ran on into the next row would light
    // (0, 1) as a third.
    EXPECT_EQ(lit(*d).size(), 2u);
    EXPECT_EQ(getPixel(-1, 0), 0);
    EXPECT_EQ(getPixel(0, 480), 0);
    EXPECT_EQ(getPixel(INT_MIN, INT_MAX), 0);
}

TEST(Graphics, ViewportCoordinatesAreRelativeAndClearViewportClearsOnlyIt) {
    platform_test::HeadlessDevice d;
    setColour(6);
    rectangle(0, 0, kMaxX, kMaxY);
    // Both corners belong to the viewport: columns 10 to 30 are 21 pixels, so local x 20 is the
    // last one inside and 21 would be column 31.
    setViewport(10, 20, 30, 40, true);
    putPixel(0, 0, 9);
    putPixel(21, 0, 9);  // beyond the viewport's right edge
    EXPECT_EQ(d->frame.at(10, 20), 9);
    EXPECT_EQ(d->frame.at(31, 20), 0);
    EXPECT_EQ(getPixel(0, 0), 9);
    EXPECT_EQ(getPixel(-10, -20), 6);  // reading is not clipped to the viewport

    for (int y = 0; y <= 60; ++y) line(-10, y - 20, 50, y - 20);  // fills the viewport only
    moveTo(5, 5);
    clearViewport();
    EXPECT_EQ(d->graphics.currentX, 0);
    EXPECT_EQ(d->graphics.currentY, 0);
    for (int y = 20; y <= 40; ++y) {
        for (int x = 10; x <= 30; ++x) ASSERT_EQ(d->frame.at(x, y), 0) << x << "," << y;
    }
    // The side columns add 478 rows, not 480, because their corner pixels already count in the top
    // and bottom rows.
    EXPECT_EQ(lit(*d).size(), 2u * 640 + 2u * 478);  // the border is untouched

    setViewport(700, 500, -5, 10, true);  // limited to the screen and put in order
    EXPECT_EQ(d->graphics.viewportX1, 0);
    EXPECT_EQ(d->graphics.viewportY1, 10);
    EXPECT_EQ(d->graphics.viewportX2, kMaxX);
    EXPECT_EQ(d->graphics.viewportY2, kMaxY);
}

// The midpoint algorithm as commonly written: the reference for circles.
Pixels referenceCircle(long cx, long cy, long r) {
    Pixels pixels;
    const auto keep = [&](long x, long y) {
        if (x >= 0 && x <= kMaxX && y >= 0 && y <= kMaxY) pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    };
    // Walks from (0, r) until x passes y. For r = 2 the decision starts at -1 and keeps (0, 2);
    // adding 3 gives 2, so after (1, 2) y drops to 1 and the loop ends at x = 2. With the mirror
    // images that makes 12 pixels.
    long x = 0, y = r, decision = 1 - r;
    while (x <= y) {
        // The swapped pair and the four sign combinations turn one eighth of the circle into the
        // whole; the set absorbs points that coincide on the axes and diagonals.
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
            keep(cx + px, cy + py);
            keep(cx - px, cy + py);
            keep(cx + px, cy - py);
            keep(cx - px, cy - py);
        }
        if (decision < 0) {
            decision += 2 * x + 3;
        } else {
            decision += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
    return pixels;
}

// Draws on a new device, so the result holds this circle alone. Negative and very large radii take
// the scan without a box; the box corners are computed in 64 bits because centre plus radius may
// not fit an int.
Pixels drawnCircle(int cx, int cy, int r) {
    platform_test::HeadlessDevice d;
    setColour(12);
    circle(cx, cy, r);
    if (r < 0 || r > 1000) return lit(*d);
    // Only the bounding box needs a look, as long as nothing is lit outside it.
    return lit(*d, std::int64_t{cx} - r, std::int64_t{cy} - r, std::int64_t{cx} + r, std::int64_t{cy} + r);
}

TEST(Circle, MatchesTheMidpointAlgorithmInsideAndAcrossTheEdges) {
    for (int r = 0; r <= 120; ++r) ASSERT_EQ(drawnCircle(320, 240, r), referenceCircle(320, 240, r)) << "radius " << r;
    const int clipped[][3] = {{5, 240, 50}, {630, 470, 40}, {-30, -30, 100}, {320, 3100, 3000}, {-2000, 240, 2300}};
    for (const auto& c : clipped) {
        EXPECT_EQ(drawnCircle(c[0], c[1], c[2]), referenceCircle(c[0], c[1], c[2]))
            << c[0] << "," << c[1] << " r " << c[2];
    }
}

TEST(Circle, IsSymmetricAndHugeCirclesCostOnlyTheirVisiblePart) {
    const Pixels round = drawnCircle(300, 200, 77);
    // Mirroring at x = 300, at y = 200 and swapping the two offsets from the centre together
    // generate all eight symmetries.
    for (const auto& [x, y] : round) {
        EXPECT_TRUE(round.count({600 - x, y}) && round.count({x, 400 - y}) &&
                    round.count({300 + (y - 200), 200 + (x - 300)}));
    }
    EXPECT_TRUE(drawnCircle(320, 240, INT_MAX).empty());  // the whole screen is inside
    EXPECT_TRUE(drawnCircle(-5, 240, -1).empty());
    // The top of a circle of radius INT_MAX touches row 0 at x = 0.
    const Pixels top = drawnCircle(0, INT_MAX, INT_MAX);
    EXPECT_TRUE(top.count({0, 0}));
    // Over 639 columns so large a circle falls by about 639 * 639 / (2 * INT_MAX), roughly 0.0001
    // pixel, so nothing may appear below row 1.
    for (const auto& [x, y] : top) EXPECT_LE(y, 1) << x;
}

TEST(Circle, IsClippedToTheViewport) {
    platform_test::HeadlessDevice d;
    setColour(1);
    setViewport(100, 100, 149, 149, true);
    circle(0, 0, 30);  // centred on the viewport's corner: one quarter shows
    Pixels expected;
    for (const auto& [x, y] : referenceCircle(100, 100, 30)) {
        if (x >= 100 && x <= 149 && y >= 100 && y <= 149) expected.insert({x, y});
    }
    EXPECT_EQ(lit(*d), expected);
}

TEST(GraphicsText, OnlyTheGlyphPixelsAreDrawnInTheCurrentColour) {
    platform_test::HeadlessDevice d;
    // A patch in colour 4 under the text shows whether the unset glyph pixels are left alone or
    // painted over.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; ++x) putPixel(50 + x, 60 + y, 4);
    }
    setColour(14);
    outTextXY(50, 60, "AgA");
    for (int i = 0; i < 3; ++i) {
        const Glyph8x8& glyph = fontGlyph(static_cast<unsigned char>("AgA"[i]));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                // Bit 7 is the leftmost pixel of a glyph row, so column 0 tests 0x80 and column 7
                // tests 0x01.
                const bool set = glyph[static_cast<std::size_t>(row)] & (0x80 >> column);
                EXPECT_EQ(d->frame.at(50 + 8 * i + column, 60 + row), set ? 14 : 4);
            }
        }
    }
    EXPECT_EQ(textWidth("AgA"), 24);
    EXPECT_EQ(textHeight("AgA"), 8);

    clearGraphics();
    setViewport(0, 0, 11, kMaxY, true);
    outTextXY(-4, 0, "HH");  // clipped on both sides
    outTextXY(0, INT_MAX, "H");
    outTextXY(INT_MIN, 0, "H");
    for (const auto& [x, y] : lit(*d)) {
        EXPECT_LE(x, 11);
        EXPECT_LT(y, 8);
    }
    // Without this check the loop above would also pass if no text had been drawn.
    EXPECT_FALSE(lit(*d).empty());
}

TEST(ScreenSwitch, EveryShowGraphicsClearsAndResetsWhileTheConsoleIsKept) {
    platform_test::HeadlessDevice d;
    EXPECT_FALSE(graphicsShown());
    writeText("Menu");
    showGraphics();
    EXPECT_TRUE(d->graphicsModeEntered);
    EXPECT_TRUE(graphicsShown());
    setBackgroundColour(0);
    setColour(3);
    setViewport(10, 10, 20, 20, false);
    setLineStyle(LineStyle::dashed, 3);
    moveTo(4, 4);
    line(0, 0, 100, 100);
    showText();
    EXPECT_FALSE(graphicsShown());
    EXPECT_EQ(d->text.at(1, 1), 'M');
    EXPECT_EQ(cursorColumn(), 5);
    EXPECT_FALSE(lit(*d).empty());  // showText leaves the picture alone

    // The second switch has to undo the viewport, clipping, line style and current point changed
    // above, while colour 3 and background 0 survive it.
    showGraphics();
    EXPECT_TRUE(lit(*d).empty());
    const GraphicsState& g = d->graphics;
    EXPECT_EQ(g.viewportX1, 0);
    EXPECT_EQ(g.viewportY1, 0);
    EXPECT_EQ(g.viewportX2, kMaxX);
    EXPECT_EQ(g.viewportY2, kMaxY);
    EXPECT_TRUE(g.clip);
    EXPECT_EQ(g.lineStyle, LineStyle::solid);
    EXPECT_EQ(g.thickness, 1);
    EXPECT_EQ(g.currentX, 0);
    EXPECT_EQ(g.currentY, 0);
    EXPECT_EQ(g.background, 0);  // the background is the program's to set
    EXPECT_EQ(g.colour, 3);
    EXPECT_EQ(d->text.at(1, 1), 'M');
}

}  // namespace
