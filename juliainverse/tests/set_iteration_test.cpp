// Whole runs through "Iteration": the ring around the attractive fixed
// point 0 of c = 0 shrinking onto the unit circle, stage by stage through
// "screen0", and the closing sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/stage_engine.hpp"
#include "julia_session.hpp"
#include "testing/small_disk.hpp"

namespace juliainverse_test {
namespace {

const std::string kRing = setIterationStart("0", "0", "2", "0.5");  // waits at "Stufe 0"

double worldRadius(int x, int y) {
    const double re = -2.4 + 4.8 * x / 639;
    const double im = 1.8 - 3.6 * y / 479;
    return std::hypot(re, im);
}

// The smallest and largest radius of the lit pixels of the scanned rows.
std::pair<double, double> radiusRange(const Session& s) {
    double low = 1e9, high = 0;
    for (int y = kTopRow; y <= kPromptRow - 1; ++y)
        for (int x = 0; x < 640; ++x)
            if (s.pixel(x, y) == 1 || s.pixel(x, y) == 2) {
                low = std::min(low, worldRadius(x, y));
                high = std::max(high, worldRadius(x, y));
            }
    return {low, high};
}

TEST(SetIteration, TheRingIsWrittenColumnByColumn) {
    const Session s = runJulia(kRing);
    ASSERT_TRUE(s.exhausted);
    const auto records = stageRecords(s);
    long expected = 0;
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 480; ++y) {
            const double r = worldRadius(x, y);
            if (r >= 0.5 + 1e-9 && r <= 2 - 1e-9) ++expected;
        }
    EXPECT_NEAR(static_cast<double>(records.size()), static_cast<double>(expected), 100.0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        ASSERT_EQ(r.colour, 1) << i;
        const double radius = worldRadius(r.x, r.y);
        ASSERT_TRUE(radius >= 0.5 - 1e-6 && radius <= 2 + 1e-6) << r.x << "," << r.y;
        if (i > 0) {
            const auto& p = records[i - 1];
            ASSERT_TRUE(p.x < r.x || (p.x == r.x && p.y < r.y)) << "record " << i;
        }
    }
    EXPECT_EQ(s.pixel(kJuliaWindow.column(1.2), kJuliaWindow.row(0)), 1);
    EXPECT_EQ(s.pixel(kJuliaWindow.column(0.2), kJuliaWindow.row(0)), 0);  // the hole around z2 = 0
    EXPECT_TRUE(showsTextAt(s, 1, kPromptRow, "Stufe   0", 7));
    EXPECT_TRUE(showsTextAt(s, 66, kPromptRow, "weiter (j/n) ?", 7));
}

// A stage whose "screen0" would not leave the disk's margin free is not
// started: the stage line says why and takes only n. The ring's initial set
// is about 1.3 MB, its stage 1 about 2.5 MB.
TEST(SetIteration, AStageThatWouldNotFitOnTheDiskIsNotStarted) {
    struct Case {
        const char* name;
        std::uint64_t diskBytes;
        bool startFits;
    };
    const Case cases[] = {{"stage 1 does not fit", std::uint64_t{5} << 19, true},  // 2.5 MiB
                          {"the initial set does not fit", std::uint64_t{1} << 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fractal_testing::SmallDisk disk(c.diskBytes);
        if (!disk.mounted()) GTEST_SKIP() << disk.failure();
        const Session refused = runJulia(kRing, {disk.path()});
        ASSERT_TRUE(refused.exhausted);
        EXPECT_TRUE(showsTextAt(refused, 1, kPromptRow, "Stufe   0", 7));
        EXPECT_TRUE(showsTextAt(refused, 13, kPromptRow, "zu wenig Platz auf der Platte für die nächste Stufe", 7));
        EXPECT_TRUE(showsPictureText(refused, "Ende (n) ?", 639 - 15 * 8, kPromptRow, 7));
        EXPECT_EQ(stageRecords(refused).empty(), !c.startFits);
        EXPECT_EQ(refused.countPixels(1, 0, kTopRow, 639, kPromptRow - 1) > 100000, c.startFits);

        const Session stillRefused = runJulia(kRing + "j", {disk.path()});  // j is not taken
        EXPECT_EQ(stageRecords(stillRefused).size(), stageRecords(refused).size());
        EXPECT_EQ(stillRefused.countPixels(2), 0);
        const Session ended = runJulia(kRing + "n", {disk.path()});
        EXPECT_TRUE(showsTextAt(ended, 70, kPromptRow, "Taste", 7));
    }
    // With room enough the same keys reach the question of stage 1.
    const fractal_testing::SmallDisk roomy(std::uint64_t{8} << 20);
    if (!roomy.mounted()) GTEST_SKIP() << roomy.failure();
    EXPECT_TRUE(showsTextAt(runJulia(kRing, {roomy.path()}), 66, kPromptRow, "weiter (j/n) ?", 7));
}

TEST(SetIteration, StageOneHasBothPreimagesOfEveryLitPixelBlueRightGreenLeft) {
    const Session before = runJulia(kRing);
    const Session s = runJulia(kRing + "j");
    ASSERT_TRUE(s.exhausted);
    const auto records = stageRecords(s);
    // The scanned rows charHeight .. maxY - 2*charHeight; the texts of the
    // bottom band are cleared before the scan.
    EXPECT_EQ(static_cast<long>(records.size()), 2 * before.countPixels(-1, 0, kTopRow, 639, kPromptRow - 1));
    for (std::size_t i = 0; i < records.size(); i += 97) EXPECT_EQ(records[i].colour, i % 2 == 0 ? 1 : 2) << i;
    const int middle = kJuliaWindow.column(0);
    EXPECT_EQ(s.countPixels(1, 0, 0, middle - 1, 479), 0);  // branch 0 has re >= 0
    EXPECT_EQ(s.countPixels(2, middle + 1, 0, 639, 479), 0);
    EXPECT_GT(s.countPixels(1), 20000);
    EXPECT_GT(s.countPixels(2), 20000);
    const auto [low, high] = radiusRange(s);
    EXPECT_NEAR(low, std::sqrt(0.5), 0.02);
    EXPECT_LE(high, std::sqrt(2.0) + 0.02);
    EXPECT_TRUE(showsTextAt(s, 1, kPromptRow, "Stufe   1", 7));
}

TEST(SetIteration, TheRingClosesInOnTheUnitCircle) {
    const Session s = runJulia(kRing + "jjjjj");
    ASSERT_TRUE(s.exhausted);
    const auto [low, high] = radiusRange(s);
    EXPECT_GT(low, std::pow(0.5, 1.0 / 32) - 0.02);
    EXPECT_LT(high, std::pow(2.0, 1.0 / 32) + 0.02);
    for (const double angle : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0}) {
        const int x = kJuliaWindow.column(std::cos(angle));
        const int y = kJuliaWindow.row(std::sin(angle));
        EXPECT_GT(countNear(s, x, y, 3, std::cos(angle) >= 0 ? 1 : 2), 0) << angle;
    }
}

TEST(SetIteration, AStageWithoutLitPixelsGivesAnEmptyPictureAndGoesOn) {
    // r = 0: no pixel lies in the disc, so "screen0" stays empty.
    const Session s = runJulia(setIterationStart("0", "0", "0", "0") + "jj");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(s.fileExists(common::kStageFileName));
    EXPECT_TRUE(stageRecords(s).empty());
    EXPECT_EQ(s.countPixels(1) + s.countPixels(2), 0);
    EXPECT_TRUE(showsTextAt(s, 1, kPromptRow, "Stufe   2", 7));
}

TEST(SetIteration, ClosingWithCirclesAfterStagesOrOnlyCrossesWithout) {
    // Closing: two "Taste" waits, then the circles (or the crosses), then
    // the period-point question.
    const Session none = runJulia(kRing + "n  ");
    const Session staged = runJulia(kRing + "jn  ");
    ASSERT_TRUE(none.exhausted);
    ASSERT_TRUE(staged.exhausted);
    EXPECT_TRUE(showsTextAt(none, 33, kTopRow, "Radius r =", 7));
    EXPECT_TRUE(showsTextAt(none, 45, kTopRow, "2.0, Innen-Radius r0 =0.5", 7));
    EXPECT_TRUE(showsTextAt(none, 50, 2 * kTopRow, "um Fixpunkt z2", 7));
    for (const Session* s : {&none, &staged}) EXPECT_TRUE(showsTextAt(*s, 55, kPromptRow, "Periodenpunkte (j/n) ?", 7));
    // Without a stage: crosses at c = 0 (colour 7) and z2 = 0 over it, z1 = 1
    // in red; no report, no circles.
    EXPECT_LE(none.countPixels(4), 2 * 13);
    EXPECT_EQ(none.pixel(kJuliaWindow.column(1) + 3, kJuliaWindow.row(0)), 4);
    EXPECT_EQ(none.countPixels(4, 0, 0, 639, 5 * kTopRow), 0);
    // After a stage: the report again and the red circles of radius 2 about
    // 0 and 0.5 about z2.
    EXPECT_GT(staged.countPixels(4, 0, 0, 639, 5 * kTopRow), 50);
    const int centre = kJuliaWindow.column(0);
    const int radius = static_cast<int>(std::lround(639 * 2 / 4.8));
    EXPECT_GT(countNear(staged, centre + radius, kJuliaWindow.row(0), 1, 4), 0);
    EXPECT_GT(countNear(staged, kJuliaWindow.column(0.5), kJuliaWindow.row(0), 1, 4), 0);
}

TEST(SetIteration, PeriodPointsOfTheOrbitOfZero) {
    // c = 0: 0 is a fixed point, so the period search finds the length 1.
    const Session s = runJulia(kRing + "n  " + "jo" + "j");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(showsTextAt(s, 1, 479 - 24, "Periodenlänge: 1; <Taste>", 7));
}

TEST(SetIteration, APreimageOffTheScreenWaitsForOneKeyPerStage) {
    // c = 4 attracts nowhere, so no inner radius is asked; the preimages of
    // the right edge, about ±2.5, lie beyond the window.
    const std::string start = setIterationStart("4", "0", "2");
    const Session waiting = runJulia(start + "j");
    ASSERT_TRUE(waiting.exhausted);
    EXPECT_TRUE(showsTextAt(waiting, 1, kLastRow, "Urbildpunkt außerhalb des Bildschirms - Taste", 7));
    const Session s = runJulia(start + "j ");  // one key for the whole stage
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(showsTextAt(s, 1, kPromptRow, "Stufe   1", 7));
    const auto records = stageRecords(s);
    long offScreen = 0;
    for (const auto& r : records) offScreen += (r.x < 0 || r.x > 639 || r.y < 0 || r.y > 479) ? 1 : 0;
    EXPECT_GT(offScreen, 100);
    EXPECT_EQ(s.countPixels(1) + s.countPixels(2), s.countPixels(-1, 0, 0, 639, 479) - s.countPixels(7));
}

}  // namespace
}  // namespace juliainverse_test
