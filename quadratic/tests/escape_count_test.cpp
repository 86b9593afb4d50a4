// The plain escape counts at their edges: the strict and the inclusive
// test, numits <= 0, r = 0, the count ranges; and the pixel conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "quadratic/escape_count.hpp"
#include "testing/case_names.hpp"

namespace quadratic {
namespace {

constexpr auto kEscapeTime = QuadraticForm::escapeTime;
constexpr auto kInverse = QuadraticForm::inverse;

struct ParameterCase {
    std::string name;
    double r;
    std::int16_t numits;
    Complex c;
    EscapeCount expected;
};

class ParameterCount : public testing::TestWithParam<ParameterCase> {};

TEST_P(ParameterCount, GivesTheCountAndFlag) {
    const ParameterCase& p = GetParam();
    EXPECT_EQ(escapeCountParameter(p.r, p.numits, p.c), p.expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, ParameterCount,
                         testing::Values(
                             // 0 never leaves: numits + 1, not escaped.
                             ParameterCase{"OriginStays", 2, 100, {0, 0}, {101, false}},
                             // z_1 = -3 is outside: count 1.
                             ParameterCase{"OutsideLeavesAtOne", 2, 100, {3, 0}, {1, true}},
                             // c = 2: z_1 = -2, then z = 2 for ever, always exactly on the circle.
                             ParameterCase{"OnTheCircleStays", 2, 100, {2, 0}, {101, false}},
                             ParameterCase{"JustOutsideLeaves", 2, 100, {2.0000001, 0}, {1, true}},
                             // z_1 = -1, z_2 = 1 - 1 = 0, ... the 2-cycle {0, -1} of c = 1.
                             ParameterCase{"TwoCycleStays", 2, 100, {1, 0}, {101, false}},
                             // numits 0: one test of z_1, never an escape.
                             ParameterCase{"NumitsZeroOutside", 2, 0, {3, 0}, {1, false}},
                             ParameterCase{"NumitsZeroInside", 2, 0, {0.1, 0}, {1, false}},
                             ParameterCase{"NumitsNegative", 2, -5, {3, 0}, {0, false}},
                             ParameterCase{"NumitsLowest", 2, -32768, {3, 0}, {0, false}},
                             // r = 0: every c other than 0 leaves at the first test after z_0.
                             ParameterCase{"RadiusZero", 0, 100, {0.01, -0.02}, {1, true}},
                             ParameterCase{"RadiusZeroOrigin", 0, 100, {0, 0}, {101, false}},
                             // The count is not limited to 16 bits: numits 32767 ends at 32768.
                             ParameterCase{"NumitsHighest", 2, 32767, {0, 0}, {32768, false}},
                             ParameterCase{"NaNNeverLeaves", 2, 10, {std::nan(""), 0}, {11, false}},
                             ParameterCase{
                                 "InfinityLeaves", 2, 10, {std::numeric_limits<double>::infinity(), 0}, {1, true}}),
                         fractal_testing::caseName);

struct JuliaCase {
    std::string name;
    QuadraticForm form;
    double r;
    std::int16_t numits;
    Complex z;
    Complex c;
    EscapeCount expected;
};

class JuliaCount : public testing::TestWithParam<JuliaCase> {};

TEST_P(JuliaCount, GivesTheCountAndFlag) {
    const JuliaCase& p = GetParam();
    EXPECT_EQ(escapeCountJulia(p.r, p.numits, p.z, p.c, p.form), p.expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, JuliaCount,
                         testing::Values(
                             // Escape-time rule: the start itself is tested.
                             JuliaCase{"StartOutside", kEscapeTime, 2, 100, {3, 0}, {0.3, -0.4}, {0, true}},
                             JuliaCase{"StartOutsideNumitsZero", kEscapeTime, 2, 0, {3, 0}, {0, 0}, {0, true}},
                             JuliaCase{"StartOutsideNumitsNegative", kEscapeTime, 2, -1, {3, 0}, {0, 0}, {0, false}},
                             JuliaCase{"StartInsideNumitsZero", kEscapeTime, 2, 0, {0.5, 0}, {0, 0}, {1, false}},
                             // z = 2, c = 2 is a fixed point exactly on the circle: inside for the
                             // strict test, outside at once for the inclusive one.
                             JuliaCase{"FixedOnCircle", kEscapeTime, 2, 100, {2, 0}, {2, 0}, {101, false}},
                             JuliaCase{"FixedOnCircleInverse", kInverse, 2, 100, {2, 0}, {2, 0}, {1, true}},
                             // z_1 = 1.5^2 = 2.25: |z_1|^2 = 5.0625 > 4.
                             JuliaCase{"LeavesAtOne", kEscapeTime, 2, 100, {1.5, 0}, {0, 0}, {1, true}},
                             JuliaCase{"LeavesAtOneInverse", kInverse, 2, 100, {1.5, 0}, {0, 0}, {1, true}},
                             // Inverse rule: the start is never tested; z = 3, c = 9 gives
                             // z_1 = 0 and z_2 = -9.
                             JuliaCase{"StartNotTested", kInverse, 2, 100, {3, 0}, {9, 0}, {2, true}},
                             // ... and a point that first leaves at step numits has not escaped.
                             JuliaCase{"LeavesAtLastStep", kInverse, 2, 2, {3, 0}, {9, 0}, {2, false}},
                             JuliaCase{"LeavesBeforeLastStep", kInverse, 2, 3, {3, 0}, {9, 0}, {2, true}},
                             JuliaCase{"InverseNumitsOne", kInverse, 2, 1, {3, 0}, {0, 0}, {1, false}},
                             JuliaCase{"InverseNumitsZero", kInverse, 2, 0, {0, 0}, {0, 0}, {1, false}},
                             JuliaCase{"InverseNumitsNegative", kInverse, 2, -7, {3, 0}, {0, 0}, {1, false}},
                             JuliaCase{"InverseStays", kInverse, 2, 100, {0, 0}, {0, 0}, {100, false}},
                             // r = 0: with the inclusive test even 0 is outside.
                             JuliaCase{"InverseRadiusZero", kInverse, 0, 100, {0, 0}, {0, 0}, {1, true}},
                             JuliaCase{"RadiusZeroOrigin", kEscapeTime, 0, 100, {0, 0}, {0, 0}, {101, false}},
                             JuliaCase{"NumitsHighest", kEscapeTime, 2, 32767, {0, 0}, {0, 0}, {32768, false}},
                             JuliaCase{"InverseNumitsHighest", kInverse, 2, 32767, {0, 0}, {0, 0}, {32767, false}}),
                         fractal_testing::caseName);

TEST(EscapedAt, FollowsEachFormsRule) {
    EXPECT_TRUE(escapedAt(kEscapeTime, 5, 5));
    EXPECT_FALSE(escapedAt(kEscapeTime, 5, 6));
    EXPECT_TRUE(escapedAt(kInverse, 5, 4));
    EXPECT_FALSE(escapedAt(kInverse, 5, 5));
}

TEST(PixelToWorld, CornersAreTheWindowAndColumnsMapBackToThemselves) {
    const common::WorldWindow window{-3.2, 3.2, -2.4, 2.4};
    const common::ScreenMetrics metrics;
    const Complex topLeft = pixelToWorld(window, metrics, 0, 0);
    const Complex bottomRight = pixelToWorld(window, metrics, 639, 479);
    EXPECT_EQ(topLeft.re, -3.2);
    EXPECT_DOUBLE_EQ(topLeft.im, 2.4);
    EXPECT_DOUBLE_EQ(bottomRight.re, 3.2);
    EXPECT_EQ(bottomRight.im, -2.4);
    // The inverse of the world-to-screen mapping, up to rounding.
    for (int i = 0; i <= 639; ++i) {
        const Complex p = pixelToWorld(window, i, 479 - i % 480);
        ASSERT_EQ(common::worldToScreenX(window.xmin, window.xmax, p.re), i);
        ASSERT_EQ(common::worldToScreenY(window.ymin, window.ymax, p.im), 479 - i % 480);
    }
}

}  // namespace
}  // namespace quadratic
