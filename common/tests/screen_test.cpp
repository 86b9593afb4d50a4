/*
 * Checks how world coordinates become screen columns and rows, how the unit window follows its
 * scale, and what the drawing primitives leave on a 640 by 480 screen. The mapping tests are
 * tables of window bounds, value and expected pixel, including ties, infinities, NaN and windows
 * of no extent. The primitives are drawn in one session, and its picture is examined afterwards,
 * both at single pixels through expectPixels and by counting lit pixels in a region.
 */
#include "common/screen.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/unit_frame.hpp"
#include "pixel_checks.hpp"
#include "platform/graphics.hpp"
#include "testing/session.hpp"

namespace common {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One mapping: the window bounds low and high on an axis, the world value v and the column or row
// expected for it.
struct MapCase {
    double low, high, v;
    int expected;
};

TEST(WorldToScreen, Columns) {
    // With the window -0.6 to 1.2, world 0 falls on 0.6 / 1.8 * 639 = 213. Ties round away from
    // zero, results stop at the 16-bit range, and NaN gives -1.
    const std::vector<MapCase> cases = {
        {-0.6, 1.2, 0, 213},   {-0.6, 1.2, 1, 568},      {-0.6, 1.2, -0.6, 0},   {-0.6, 1.2, 1.2, 639},
        {-0.6, 1.2, 5, 1988},  {-0.6, 1.2, -5, -1562},  // no clipping
        {0, 639, 0.5, 1},      {0, 639, -0.5, -1},       {0, 639, 1.5, 2},       {0, 639, -1.5, -2},
        {0, 639, 0.49999, 0},  {0, 639, 32767.4, 32767}, {0, 639, 1e300, 32767}, {0, 639, -1e300, -32768},
        {0, 639, kInf, 32767}, {0, 639, -kInf, -32768},  {0, 639, kNaN, -1},     {kNaN, 1, 0.5, -1},
        {1, 1, 2, 32767},      {1, 1, 0, -32768},        {1, 1, 1, -1},  // zero width: inf, -inf, 0/0
    };
    for (const auto& c : cases)
        EXPECT_EQ(worldToScreenX(c.low, c.high, c.v), c.expected) << c.low << " " << c.high << " " << c.v;
}

TEST(WorldToScreen, Rows) {
    // Rows count downwards, so the upper bound maps to 0 and the lower one to 479: world 0 gives
    // 1.2 / 1.4 * 479 = 410.6, so 411. Unlike columns, rows off the screen are cut to -1 above and
    // 480 below.
    const std::vector<MapCase> cases = {
        {-0.2, 1.2, 0, 411}, {-0.2, 1.2, 1, 68},     {-0.2, 1.2, 1.3, -1}, {-0.2, 1.2, -0.5, 480},
        {-0.2, 1.2, 1.2, 0}, {-0.2, 1.2, -0.2, 479}, {0, 479, 478.5, 1},   {0, 479, 0.5, 479},
        {0, 479, kNaN, -1},  {0, 479, kInf, -1},     {0, 479, -kInf, 480}, {1, 1, 1, -1},  // zero height: 0/0
        {kNaN, kNaN, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worldToScreenY(c.low, c.high, c.v), c.expected) << c.low << " " << c.high << " " << c.v;
}

TEST(UnitWindow, ScaleOneTwoAndZero) {
    const UnitWindow one = setUnitWindow(1);
    EXPECT_DOUBLE_EQ(one.window.xmin, -0.6);
    EXPECT_DOUBLE_EQ(one.window.ymax, 1.2);
    EXPECT_EQ(one.frame.x0s, 213);
    EXPECT_EQ(one.frame.y0s, 411);
    EXPECT_EQ(one.frame.x1s, 568);
    EXPECT_EQ(one.frame.y1s, 68);

    // The scale divides the window bounds, so world 0 stays at column 213 while world 1 moves to
    // 1.3 / 0.9 * 639 = 923. That column is off the screen and kept, whereas the row of world 1 is
    // cut to -1.
    const UnitWindow two = setUnitWindow(2);
    EXPECT_DOUBLE_EQ(two.window.xmin, -0.3);
    EXPECT_DOUBLE_EQ(two.window.xmax, 0.6);
    EXPECT_DOUBLE_EQ(two.window.ymin, -0.1);
    EXPECT_DOUBLE_EQ(two.window.ymax, 0.6);
    EXPECT_EQ(two.frame.x0s, 213);
    EXPECT_EQ(two.frame.x1s, 923);
    EXPECT_EQ(two.frame.y1s, -1);

    const UnitWindow zero = setUnitWindow(0);  // taken as 1
    EXPECT_EQ(zero.frame.x1s, one.frame.x1s);
    EXPECT_EQ(zero.frame.y1s, one.frame.y1s);
}

TEST(ScreenPrimitives, StartUpBoxesTicksAndCrosses) {
    auto session = fractal_testing::runWithDevice([] {
        startGraphics();
        // Starting up makes the screen metrics available but does not yet switch the display;
        // showGraphicsScreen does that.
        EXPECT_FALSE(platform::graphicsShown());
        EXPECT_EQ(screenMetrics().maxX, 639);
        EXPECT_EQ(screenMetrics().maxY, 479);
        EXPECT_EQ(screenMetrics().charWidth, 8);
        EXPECT_EQ(screenMetrics().charHeight, 8);

        showGraphicsScreen();
        EXPECT_EQ(platform::backgroundColour(), 15);
        // A colour that no cross is given, so the checks after drawCross and drawThickCross show
        // whether the current colour was put back. The ticks below are drawn in it.
        platform::setColour(5);
        drawCross(100, 100, 2);
        EXPECT_EQ(platform::colour(), 5);
        drawThickCross(300, 100, 6);
        EXPECT_EQ(platform::colour(), 5);
        drawCentredCross(500, 100, 3, 11);
        tickHorizontal(100, 200);
        tickVertical(200, 200);

        // clearBox leaves the drawing area whole and the colour as it was.
        platform::setColour(9);
        // The box cleared next covers the rectangle from column 405 on, so columns 400 to 404 of
        // its outline must survive.
        platform::rectangle(400, 300, 420, 320);
        clearBox(405, 295, 430, 325);
        EXPECT_EQ(platform::colour(), 9);
        platform::putPixel(639, 479, 4);
        platform::putPixel(0, 0, 4);
    });
    expectPixels(session,
                 {
                     // Thin cross: arms of 3, nothing beyond.
                     {97, 100, 2},
                     {103, 100, 2},
                     {100, 97, 2},
                     {96, 100, 0},
                     {101, 101, 0},
                     // Thick cross: arms of 7, three pixels thick.
                     {293, 100, 6},
                     {307, 99, 6},
                     {301, 107, 6},
                     {302, 102, 0},
                     // Escape-time cross: centre pixel in the second colour.
                     {500, 100, 11},
                     {503, 100, 3},
                     // Ticks of 4 to each side.
                     {96, 200, 5},
                     {200, 196, 5},
                     {200, 195, 0},
                     // The box wiped its part of the rectangle, the rest stays; drawing after it reached both corners.
                     {400, 310, 9},
                     {404, 300, 9},
                     {639, 479, 4},
                     {0, 0, 4},
                 });
    // Colour -1 counts pixels lit in any colour. Four arms of 3 and the shared centre make 13.
    EXPECT_EQ(session.countPixels(-1, 90, 90, 110, 110), 13);   // the thin cross, nothing beyond
    // From 96 to 104 there are 4 pixels on each side and the middle one, 9 in all.
    EXPECT_EQ(session.countPixels(-1, 90, 190, 110, 210), 9);   // the ticks
    EXPECT_EQ(session.countPixels(-1, 405, 295, 430, 325), 0);  // the box
}

}  // namespace
}  // namespace common
