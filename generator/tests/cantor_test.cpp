// Cantor sets: the rows of the picture and the interval file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "generator_fixture.hpp"
#include "testing/progress_checks.hpp"

using namespace generator_tests;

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
    EXPECT_TRUE(showsPictureText(s, " 1", 64, 463, 7, AroundLetters::cleared));
    EXPECT_TRUE(showsPictureText(s, " Nächste Stufe (j/n)?", 400, 463, 7, AroundLetters::cleared));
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

// Row 200 always shows the current stage: blue over the intervals of
// "oldints" (but for the end columns that the gap lines between them take),
// white (15) over what earlier stages covered besides, for patterns that
// leave margins. n = 0 and n = 9 are refused by the dialogue.
TEST(Cantor, SetRowShowsExactlyTheCurrentStage) {
    struct Pattern {
        std::string keys;
        std::size_t n;
    };
    for (const Pattern& p :
         {Pattern{"c0\r9\r1\r0.1\r0.9\rj", 1}, Pattern{"c2\r0.1\r0.4\r0.6\r0.9\rj", 2}, Pattern{kDefaultPattern, 2}}) {
        for (int stage = 1; stage <= 3; ++stage) {
            const auto s = runGenerator(p.keys + std::string(static_cast<std::size_t>(stage - 1), 'j'));
            ASSERT_TRUE(s.exhausted);
            const auto intervals = readIntervals(s);
            ASSERT_EQ(intervals.size(), static_cast<std::size_t>(std::pow(p.n, stage)));
            for (int x = 0; x <= 639; ++x) {
                bool inside = false;
                bool gap = false;
                for (std::size_t i = 0; i < intervals.size(); ++i) {
                    inside = inside || (x >= column(intervals[i].first) && x <= column(intervals[i].second));
                    // The gap lines of this stage run between the parts of one interval.
                    if ((i + 1) % p.n != 0 && i + 1 < intervals.size())
                        gap = gap || (x >= column(intervals[i].second) && x <= column(intervals[i + 1].first));
                }
                const int expected = gap ? 15 : inside ? 1 : (x >= column(-1) && x <= column(1) ? 15 : 0);
                ASSERT_EQ(s.pixel(x, 200), expected) << p.keys << ", stage " << stage << ", column " << x;
            }
        }
    }
    // One interval: no gaps anywhere.
    EXPECT_EQ(runGenerator("c1\r0.1\r0.9\rjj").countPixels(4), 0);
}

TEST(Cantor, RepeatedDialogueKeepsTheTypedValues) {
    // First pass: one interval (0.2, 0.4); answer n; second pass keeps it.
    const auto s = runGenerator("c1\r0.2\r0.4\rn\r\r\rj");
    ASSERT_TRUE(s.exhausted);
    expectIntervals(readIntervals(s), {{-0.6, -0.2}});
}

TEST(Cantor, EveryStageReportsItsProgress) {
    const auto s = runGenerator(kDefaultPattern + "jj");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(fractal_testing::progressInOrder(s.progress, {"Stufe 1", "Stufe 2", "Stufe 3"}));
}

}  // namespace
