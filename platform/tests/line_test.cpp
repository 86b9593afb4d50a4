// Lines: the pixels they consist of, clipping, thickness and dashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "headless_fixture.hpp"
#include "lit_pixels.hpp"
#include "platform/graphics.hpp"

namespace {

using namespace platform;
using platform_test::lit;
using platform_test::Pixels;

// Compares the pixels that line() and its relatives light with sets computed from a definition of
// the line. referenceLine walks all steps of a line and drops those off the screen, and
// minorOffset supplies the rounded position of a step. The 128-bit type is needed there because
// twice the product of two differences of up to 2^32 does not fit 64 bits. The drawn helper uses a
// new device for every line, while tests that depend on viewport, style or current point keep one
// device over several calls.
__extension__ typedef __int128 Wide;

// The line's definition: step k of n along the major axis moves the minor
// coordinate by dMinor * k / n rounded, halves upwards.
std::int64_t minorOffset(std::int64_t dMinor, std::int64_t k, std::int64_t n) {
    // Adding n before dividing by 2n rounds to the nearest integer. For dMinor = 1, k = 2, n = 4
    // this is 8 / 8 = 1, and for dMinor = -1 it is 0 / 8 = 0, so both ties go upwards.
    const Wide num = Wide{2} * dMinor * k + n;
    const Wide den = Wide{2} * n;
    Wide q = num / den;
    // C++ division cuts towards zero, but a floor is needed. For dMinor = -1, k = 3, n = 4 the
    // quotient -2 / 8 comes out as 0 and is corrected to -1, the nearest integer to -0.75.
    if (num % den != 0 && num < 0) --q;
    return static_cast<std::int64_t>(q);
}

// The line pixel by pixel and without clipping; only the pixels on the
// screen are kept.
Pixels referenceLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    Pixels pixels;
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    // Equal differences count as x-major; thick lines depend on this choice, as their copies are
    // shifted across the major axis.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    const auto keep = [&](std::int64_t x, std::int64_t y) {
        if (x >= 0 && x <= kMaxX && y >= 0 && y <= kMaxY) pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    };
    // A single point has no steps, and minorOffset would divide by zero.
    if (n == 0) {
        keep(x1, y1);
        return pixels;
    }
    // Visits all n + 1 steps, on the screen or not, so it suits moderate lengths but not endpoints
    // at the int limits.
    for (std::int64_t k = 0; k <= n; ++k) {
        if (xMajor) {
            keep(x1 + (dx > 0 ? k : -k), y1 + minorOffset(dy, k, n));
        } else {
            keep(x1 + minorOffset(dx, k, n), y1 + (dy > 0 ? k : -k));
        }
    }
    return pixels;
}

Pixels drawn(int x1, int y1, int x2, int y2) {
    platform_test::HeadlessDevice d;
    setColour(1);
    line(x1, y1, x2, y2);
    return lit(*d, x1, y1, x2, y2);
}

TEST(Line, HasOnePixelPerMajorStepBothEndsIncludedAndIsConnected) {
    // A fixed seed repeats the same sequence of lines in every run with the same library, so a
    // failure can be reproduced.
    std::srand(7);
    for (int i = 0; i < 120; ++i) {
        const int x1 = std::rand() % 640, y1 = std::rand() % 480, x2 = std::rand() % 640, y2 = std::rand() % 480;
        const Pixels pixels = drawn(x1, y1, x2, y2);
        const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        ASSERT_EQ(static_cast<int>(pixels.size()), n + 1) << x1 << "," << y1 << " " << x2 << "," << y2;
        EXPECT_TRUE(pixels.count({x1, y1}));
        EXPECT_TRUE(pixels.count({x2, y2}));
        // One pixel per major coordinate; neighbours differ by at most one in the minor one.
        const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
        // One slot per major coordinate, with -1 marking a slot no pixel fell into; the loop below
        // uses that to find gaps.
        std::vector<std::pair<int, int>> byMajor(static_cast<std::size_t>(xMajor ? 640 : 480), {-1, -1});
        for (const auto& p : pixels) byMajor[static_cast<std::size_t>(xMajor ? p.first : p.second)] = p;
        const int lo = xMajor ? std::min(x1, x2) : std::min(y1, y2);
        for (int m = lo; m < lo + n; ++m) {
            const auto a = byMajor[static_cast<std::size_t>(m)], b = byMajor[static_cast<std::size_t>(m + 1)];
            ASSERT_NE(a.first, -1);
            ASSERT_NE(b.first, -1);
            EXPECT_LE(xMajor ? std::abs(a.second - b.second) : std::abs(a.first - b.first), 1);
        }
        // Holds because ties round towards larger coordinates rather than away from the starting
        // point, which would differ between the two directions.
        EXPECT_EQ(pixels, drawn(x2, y2, x1, y1)) << "reverse direction";
    }
}

TEST(Line, SymmetricShapesComeOutSymmetric) {
    // (0,0)-(4,1): the middle step is a tie and rounds upwards in both directions.
    EXPECT_EQ(drawn(10, 10, 14, 11), (Pixels{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}}));
    EXPECT_EQ(drawn(10, 10, 13, 13), (Pixels{{10, 10}, {11, 11}, {12, 12}, {13, 13}}));
    EXPECT_EQ(drawn(5, 7, 5, 7), (Pixels{{5, 7}}));
    // A line and its mirror image about a vertical axis.
    const Pixels right = drawn(100, 100, 130, 111);
    const Pixels left = drawn(100, 100, 70, 111);
    Pixels mirrored;
    // The mirror axis is x = 100, so x turns into 200 - x: 130 becomes 70.
    for (const auto& p : right) mirrored.insert({200 - p.first, p.second});
    EXPECT_EQ(left, mirrored);
    EXPECT_EQ(drawn(100, 100, 100, 150).size(), 51u);
}

TEST(Line, FarEndpointsDrawExactlyTheVisiblePartOfTheUnclippedLine) {
    // The endpoints lie outside the screen in various directions. Clipping must not restart the
    // rounding at the screen edge, or the visible pixels would drift from those of the full line.
    const int cases[][4] = {
        {-3000, -1000, 4000, 2500}, {4000, 2500, -3000, -1000}, {-50, 700, 900, -300},
        {100, -5000, 500, 5000},    {-5000, 479, 5000, 0},      {639, -100000, 0, 100000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawn(c[0], c[1], c[2], c[3]), referenceLine(c[0], c[1], c[2], c[3]))
            << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
    }
}

TEST(Line, EndpointsAtTheIntLimitsStayOnTheScreenAndMatchTheDefinition) {
    const std::int64_t cases[][4] = {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, 100, INT_MAX, 300},
        {200, INT_MIN, 210, INT_MAX},
        {INT_MAX, INT_MIN + 479, INT_MIN, INT_MAX},  // the anti-diagonal x + y = 478
    };
    for (const auto& c : cases) {
        const Pixels pixels =
            drawn(static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]), static_cast<int>(c[3]));
        // The reference walks only every step that can be on the screen.
        Pixels expected;
        const std::int64_t dx = c[2] - c[0], dy = c[3] - c[1];
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        // These lines cross the whole screen along their major axis, so each major coordinate m is
        // hit by exactly one step, k = |m - start|. That takes at most 640 rounds instead of about
        // 2^32.
        for (int m = 0; m < (xMajor ? kScreenWidth : kScreenHeight); ++m) {
            const std::int64_t start = xMajor ? c[0] : c[1];
            const std::int64_t k = std::llabs(m - start);
            const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
            // Computed in 64 bits: the start, the offset and their differences exceed the int
            // range on the way.
            const std::int64_t minor = (xMajor ? c[1] : c[0]) + minorOffset(xMajor ? dy : dx, k, n);
            const std::int64_t x = xMajor ? m : minor, y = xMajor ? minor : m;
            if (x >= 0 && x <= kMaxX && y >= 0 && y <= kMaxY)
                expected.insert({static_cast<int>(x), static_cast<int>(y)});
        }
        EXPECT_FALSE(pixels.empty());
        EXPECT_EQ(pixels, expected) << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
    }
}

TEST(Line, ViewportShiftsAndClipsUnlessClippingIsOff) {
    platform_test::HeadlessDevice d;
    setColour(2);
    setViewport(100, 100, 199, 149, true);
    // Local x from -50 to 300 means columns 50 to 400, of which 100 to 199 remain; local y 10 is
    // row 110.
    line(-50, 10, 300, 10);
    line(20, -30, 20, 100);
    Pixels expected;
    for (int x = 100; x <= 199; ++x) expected.insert({x, 110});
    for (int y = 100; y <= 149; ++y) expected.insert({120, y});
    EXPECT_EQ(lit(*d), expected);

    clearGraphics();
    // With clipping off the origin still shifts, so the next line runs from column -50 to 700 on
    // row 110 and is cut by the screen alone.
    setViewport(100, 100, 199, 149, false);
    line(-150, 10, 600, 10);
    expected.clear();
    for (int x = 0; x <= 639; ++x) expected.insert({x, 110});
    EXPECT_EQ(lit(*d), expected);
}

Pixels shifted(const Pixels& pixels, int dx, int dy) {
    Pixels out;
    for (const auto& p : pixels) out.insert({p.first + dx, p.second + dy});
    return out;
}

Pixels unite(std::initializer_list<Pixels> parts) {
    Pixels out;
    for (const Pixels& part : parts) out.insert(part.begin(), part.end());
    return out;
}

TEST(Line, ThickLinesRepeatTheLineAcrossTheMajorAxis) {
    const Pixels flat = referenceLine(10, 20, 60, 35);     // x-major
    const Pixels steep = referenceLine(300, 10, 320, 90);  // y-major
    for (const int thickness : {2, 3, 7}) {
        platform_test::HeadlessDevice d;
        setColour(4);
        setLineStyle(LineStyle::solid, thickness);
        line(10, 20, 60, 35);
        line(300, 10, 320, 90);
        // Thickness 2 adds one copy below or to the right, 3 adds one on both sides, and 7 is
        // expected to look just like 3. The copies move vertically for the flat line and
        // horizontally for the steep one.
        const Pixels expected = thickness == 2 ? unite({flat, shifted(flat, 0, 1), steep, shifted(steep, 1, 0)})
                                               : unite({flat, shifted(flat, 0, 1), shifted(flat, 0, -1), steep,
                                                        shifted(steep, 1, 0), shifted(steep, -1, 0)});
        EXPECT_EQ(lit(*d), expected) << "thickness " << thickness;
    }
}

TEST(Line, DashesRepeatFromTheStartOfTheLineAlsoWhenClipped) {
    platform_test::HeadlessDevice d;
    setColour(5);
    setLineStyle(LineStyle::dashed, 1);
    line(-1005, 5, 100, 5);
    line(99, 50, 0, 50);
    // Six pixels on and four off, counted from the first endpoint even if it is off the screen:
    // column 0 is step 1005, remainder 5, and lit, while column 1 has remainder 6 and is dark.
    for (int x = 0; x <= 100; ++x) EXPECT_EQ(d->frame.at(x, 5) != 0, (x + 1005) % 10 < 6) << x;
    // This line runs leftwards, so the pattern starts at column 99: 99 to 94 are lit and 93 to 90
    // dark.
    for (int x = 0; x <= 99; ++x) EXPECT_EQ(d->frame.at(x, 50) != 0, (99 - x) % 10 < 6) << x;
}

TEST(Line, CurrentPointAndRectangles) {
    platform_test::HeadlessDevice d;
    setColour(3);
    // The point goes from (10, 10) to (15, 10), (15, 20), (25, 20) and (25, 25); the move in the
    // middle shifts it without drawing.
    moveTo(10, 10);
    lineRel(5, 0);
    lineTo(15, 20);
    moveRel(10, 0);
    lineRel(0, 5);
    EXPECT_EQ(d->graphics.currentX, 25);
    EXPECT_EQ(d->graphics.currentY, 25);
    EXPECT_EQ(lit(*d),
              unite({referenceLine(10, 10, 15, 10), referenceLine(15, 10, 15, 20), referenceLine(25, 20, 25, 25)}));

    clearGraphics();
    rectangle(100, 100, 110, 105);
    const Pixels frame = lit(*d);
    // Both corners are included, so the outline is 11 by 6 pixels: 2 * 11 for the rows plus 2 * 4
    // for the rest of the columns.
    EXPECT_EQ(frame.size(), 30u);
    EXPECT_TRUE(frame.count({100, 100}) && frame.count({110, 105}) && frame.count({110, 100}) &&
                frame.count({100, 105}));
    EXPECT_FALSE(frame.count({105, 102}));

    moveTo(INT_MAX - 1, INT_MIN + 1);
    moveRel(10, -10);  // stops at the int limits
    EXPECT_EQ(d->graphics.currentX, INT_MAX);
    EXPECT_EQ(d->graphics.currentY, INT_MIN);
}

}  // namespace
