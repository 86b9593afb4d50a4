// Cantor sets: the rows of the picture and the interval file.
#include <gtest/gtest.h>

#include "generator_fixture.hpp"
#include "platform/cp437.hpp"

using namespace generator_tests;
using platform::literals::operator""_cp;

namespace {

const common::WorldWindow kWindow1{-1.2, 1.2, -0.6, 1.2};
const std::string kDefaultPattern = "c\r\r\r\r\rj";

int column(double x) { return screenX(kWindow1, x); }

void expectIntervals(const std::vector<Interval>& actual, const std::vector<Interval>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-10) << "interval " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-10) << "interval " << i;
    }
}

TEST(Cantor, DefaultPatternStage1) {
    const auto s = runGenerator(kDefaultPattern);
    ASSERT_TRUE(s.exhausted);
    expectIntervals(readIntervals(s), {{-1, -1.0 / 3}, {1.0 / 3, 1}});
    // Row 200: blue intervals, the gap in colour 15.
    EXPECT_EQ(s.pixel(column(-0.7), 200), 1);
    EXPECT_EQ(s.pixel(column(0.7), 200), 1);
    EXPECT_EQ(s.pixel(column(0), 200), 15);
    EXPECT_EQ(s.pixel(column(-1.1), 200), 0);
    // The gap in red on the stage-1 row 380 and on row 100, nothing beside it.
    for (int row : {380, 100}) {
        EXPECT_EQ(s.pixel(column(0), row), 4) << row;
        EXPECT_EQ(s.pixel(column(-0.7), row), 0) << row;
        EXPECT_EQ(s.pixel(column(0.7), row), 0) << row;
    }
    EXPECT_EQ(s.countPixels(4, 0, 290, 639, 290), 0);
    EXPECT_TRUE(showsGlyphText(s, " 1", 64, 463, 7));
    EXPECT_TRUE(showsGlyphText(s, " Nächste Stufe (j/n)?"_cp, 400, 463, 7));
}

TEST(Cantor, DefaultPatternStage2) {
    const auto s = runGenerator(kDefaultPattern + "j");
    ASSERT_TRUE(s.exhausted);
    expectIntervals(readIntervals(s), {{-1, -7.0 / 9}, {-5.0 / 9, -1.0 / 3}, {1.0 / 3, 5.0 / 9}, {7.0 / 9, 1}});
    for (double gap : {-6.0 / 9, 6.0 / 9}) {
        EXPECT_EQ(s.pixel(column(gap), 290), 4) << gap;
        EXPECT_EQ(s.pixel(column(gap), 100), 4) << gap;
        EXPECT_EQ(s.pixel(column(gap), 200), 15) << gap;
        EXPECT_EQ(s.pixel(column(gap), 380), 0) << gap;
    }
    // Stage 1 stays: its gap on rows 380 and 100.
    EXPECT_EQ(s.pixel(column(0), 380), 4);
    EXPECT_EQ(s.pixel(column(0), 100), 4);
    EXPECT_EQ(s.pixel(column(-0.9), 200), 1);
    EXPECT_EQ(s.pixel(column(0.45), 200), 1);
}

TEST(Cantor, SingleIntervalPatternShrinksWithoutGaps) {
    // n = 0 and n = 9 are refused.
    const auto s = runGenerator("c0\r9\r1\r0.1\r0.9\rjj");
    ASSERT_TRUE(s.exhausted);
    expectIntervals(readIntervals(s), {{-0.64, 0.64}});
    EXPECT_EQ(s.countPixels(4), 0);
    EXPECT_EQ(s.countPixels(15), 0);
    EXPECT_EQ(s.pixel(column(0.7), 200), 1);  // stage 1 is drawn over, not cleared
    EXPECT_EQ(s.pixel(column(0.85), 200), 0);
}

TEST(Cantor, RepeatedDialogueKeepsTheTypedValues) {
    // First pass: one interval (0.2, 0.4); answer n; second pass keeps it.
    const auto s = runGenerator("c1\r0.2\r0.4\rn\r\r\rj");
    ASSERT_TRUE(s.exhausted);
    expectIntervals(readIntervals(s), {{-0.6, -0.2}});
}

}  // namespace
