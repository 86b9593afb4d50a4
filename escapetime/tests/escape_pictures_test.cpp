// The escape-time pictures: the map of the parameter plane (letter f), the
// Julia escape-time picture (letter j) with its info and orbit loop, and
// the Apfelmännchen with its mirror, the Verhulst picture and the detail
// flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "escapetime/escape_pictures.hpp"
#include "escapetime_session.hpp"
#include "quadratic/escape_count.hpp"
#include "testing/progress_checks.hpp"

namespace escapetime_test {
namespace {

const std::string kApfel = "a\r20\r\r";

TEST(EscapePictures, EscapeMapMatchesAnIndependentCount) {
    const Session map = runEscapeTime("f\r20\r");
    ASSERT_TRUE(map.exhausted);
    EXPECT_EQ(map.device->graphics.background, 0);
    std::set<int> colours;
    for (int i = 8; i <= 631; i += 13) {
        for (int j = 8; j <= 463; j += 11) {
            const Count c = escapeCount(2, 20, 0, 0, worldX(kMapWindow, i), worldY(kMapWindow, j));
            const int expected = c.escaped ? c.count % 16 : 0;
            ASSERT_EQ(map.pixel(i, j), expected) << i << ", " << j;
            colours.insert(expected);
        }
    }
    EXPECT_GE(colours.size(), 10u);
    // The real interval [-0.25, 2] stays inside; the margins stay empty.
    for (double x : {-0.2, 0.0, 0.5, 1.0}) EXPECT_EQ(map.pixel(screenX(kMapWindow, x), screenY(kMapWindow, 0)), 0) << x;
    EXPECT_EQ(map.countPixels(-1, 0, 0, 7, 479), 0);
    EXPECT_TRUE(showsPictureText(map, "Taste", 560, kNoteRow, 15));

    const Session after = runEscapeTime("f\r20\r ");
    EXPECT_EQ(after.device->graphics.background, 15);
    EXPECT_FALSE(after.graphicsShown());
}

// The map leaves the c of its last pixel (the last column, the last row)
// as the Julia constant, although the columns are counted on several cores.
TEST(EscapePictures, EscapeMapLeavesTheLastPixelsConstant) {
    escapetime::EscapeTimeState state;
    state.juliaConstant = {9, 9};
    const Session s = fractal_testing::runWithDevice(
        [&] {
            common::startGraphics();
            common::showGraphicsScreen();
            state.metrics = common::screenMetrics();
            escapetime::drawEscapeMap(state, 2, 20, escapetime::PixelRect{8, 631, 8, 463});
        },
        " ");
    ASSERT_FALSE(s.exhausted);
    EXPECT_EQ(state.juliaConstant, quadratic::pixelToWorld(kMapWindow, 631, 463));
}

TEST(EscapePictures, JuliaEscapePictureWithInfoAndOrbitLoop) {
    // No stored overview: it is computed; c typed as (0.5, 0).
    const std::string picture = "j\r20\rw0.5\r0\rj";
    const Session julia = runEscapeTime(picture);
    ASSERT_TRUE(julia.exhausted);
    for (int i = 0; i <= 639; i += 17) {
        for (int j = 0; j <= 479; j += 13) {
            const Count c = escapeCount(2, 20, worldX(kJuliaWindow, i), worldY(kJuliaWindow, j), 0.5, 0);
            ASSERT_EQ(julia.pixel(i, j), c.escaped ? c.count % 16 : 1) << i << ", " << j;
        }
    }
    const Session info = runEscapeTime(picture + " ");
    EXPECT_TRUE(showsPictureText(info, "Info (j/n) ?", 544, kNoteRow, 7));
    // j: the report (after its key), "grid (j/n)?" answered n, then "Taste".
    const Session report = runEscapeTime(picture + " j n");
    EXPECT_TRUE(showsPictureText(report, "c=(", 80, 8, 7));
    EXPECT_TRUE(showsPictureText(report, "Taste", 560, kNoteRow, 7));
    // An orbit of 0 that settles, no period points, then the loop question.
    const std::string orbit = picture + " n j0\r0\rj0\r 11\ron";
    const Session asked = runEscapeTime(orbit);
    EXPECT_TRUE(showsPictureText(asked, " Neuer Orbit, Juliamenge, weiter (o/j/w)?", 312, kPromptRow, 7));
    // o asks for another orbit on the same picture; j draws the picture again;
    // w and a declined orbit return to the menu.
    EXPECT_TRUE(showsPictureText(runEscapeTime(orbit + "o"), "Ausgabe eines Orbits? (j/n) ?", 8 * 51, kPromptRow, 7));
    const Session again = runEscapeTime(orbit + "j");
    EXPECT_TRUE(again.device->frame.pixels == julia.device->frame.pixels);
    EXPECT_EQ(runEscapeTime(orbit + "w").textRow(2), " Auswahlmenu:");
    const Session ended = runEscapeTime(orbit + "we ");
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);
}

// Letter m with numits -1: no start point escapes, so the filled Julia set
// is the whole region it scans, [-2, 2] x [-1.5, 1.5] (columns 53..586, rows
// 40..439), blue but for the axes and crosses drawn over it afterwards.
TEST(EscapePictures, FilledJuliaSetScansItsRegion) {
    const Session s = runEscapeTime("m\r-1\rw0.5\r0\rj ");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(showsPictureText(s, "grid (j/n)?", 8, kPromptRow, 7));
    std::array<int, 4> blue{640, 480, -1, -1};
    for (int x = 0; x <= 639; ++x) {
        for (int y = 0; y <= 479; ++y) {
            if (s.pixel(x, y) != 1) continue;
            blue = {std::min(blue[0], x), std::min(blue[1], y), std::max(blue[2], x), std::max(blue[3], y)};
        }
    }
    EXPECT_EQ(blue, (std::array<int, 4>{53, 40, 586, 439}));
    EXPECT_GT(s.countPixels(1, 53, 40, 586, 439), 534L * 400 - 1500);
}

TEST(EscapePictures, StartApfelIsComputedAboveTheAxisAndMirrored) {
    const Session apfel = runEscapeTime(kApfel);
    ASSERT_TRUE(apfel.exhausted);
    const int y0s = screenY(kApfelWindow, 0);
    ASSERT_EQ(y0s, 240);
    long inside = 0;
    for (int i = 16; i <= 623; ++i) {
        for (int j = 16; j < y0s; ++j) {
            const Count c = escapeCount(2, 20, 0, 0, worldX(kApfelWindow, i), worldY(kApfelWindow, j));
            ASSERT_EQ(apfel.pixel(i, j), c.escaped ? 0 : 1) << i << ", " << j;
            if (2 * y0s - j < 456) {
                ASSERT_EQ(apfel.pixel(i, 2 * y0s - j), apfel.pixel(i, j)) << i << ", " << j;
            }
            if (!c.escaped) ++inside;
        }
    }
    EXPECT_GT(inside, 10000);
    EXPECT_TRUE(showsPictureText(apfel, "x:", 8, kPromptRow, 7));
    EXPECT_TRUE(showsPictureText(apfel, "weiter...Taste", 520, kPromptRow, 7));
    EXPECT_TRUE(showsPictureText(runEscapeTime(kApfel + " "), "Detail d,Verhulst v,Julia j", 24, kPromptRow, 7));
}

TEST(EscapePictures, VerhulstColumnsShowTheAttractingCycles) {
    const Session before = runEscapeTime(kApfel + " ");
    const Session verhulst = runEscapeTime(kApfel + " v");
    ASSERT_TRUE(verhulst.exhausted);
    auto rowsOfColour4 = [&](int column) {
        std::set<int> rows;
        for (int y = 0; y < 240; ++y) {
            if (verhulst.pixel(column, y) == 4) rows.insert(y);
        }
        return rows;
    };
    const int yHalf = screenY(kApfelWindow, 0.5);
    // c = 1: the 2-cycle {0, -1} at heights 0 and 0.5 (the line at 0.5 is colour 4 too).
    const std::set<int> cycle2 = rowsOfColour4(screenX(kApfelWindow, 1.0));
    EXPECT_TRUE(cycle2.count(yHalf));
    for (int row : cycle2) EXPECT_TRUE(std::abs(row - yHalf) <= 1 || row >= 238) << row;
    EXPECT_TRUE(cycle2.count(238) || cycle2.count(239));
    // c = 0.5: the fixed point (1 - sqrt 3) / 2, drawn at height 0.183.
    EXPECT_EQ(rowsOfColour4(screenX(kApfelWindow, 0.5)), (std::set<int>{screenY(kApfelWindow, 0.1839), yHalf}));
    // The upper half is cleared first; the mirrored lower half stays.
    const int x = screenX(kApfelWindow, 0.1), y = screenY(kApfelWindow, 0.3);
    ASSERT_FALSE(escapeCount(2, 20, 0, 0, worldX(kApfelWindow, x), worldY(kApfelWindow, y)).escaped);
    EXPECT_EQ(before.pixel(x, y), 1);
    EXPECT_EQ(verhulst.pixel(x, y), 0);
    EXPECT_EQ(verhulst.pixel(x, 480 - y), 1);
    EXPECT_EQ(verhulst.pixel(630, 100), 0);
}

TEST(EscapePictures, DetailFlagStaysAfterKeyA) {
    // A detail -0.5..0.5 x -0.5..0.5, then a: the upper half is drawn again,
    // the lower half keeps the detail's grey frame where the mirror leaves it.
    const std::string detail = kApfel + " d" + "-0.5\r0.5\rj" + "0.5\r-0.5\rj" + "j" + "2\r20\r";
    const int frameRow = screenY(kApfelWindow, -0.5);
    // Left of the detail, whose own rectangle is cleared before it is drawn.
    const int x = screenX(kApfelWindow, -1.2);
    const Session drawn = runEscapeTime(detail);
    ASSERT_TRUE(drawn.exhausted);
    EXPECT_EQ(drawn.pixel(x, frameRow), 7);
    const Session redrawn = runEscapeTime(detail + " a");
    EXPECT_EQ(redrawn.pixel(x, frameRow), 7);
    EXPECT_TRUE(showsPictureText(redrawn, "weiter...Taste", 520, kPromptRow, 7));
    EXPECT_EQ(runEscapeTime(kApfel + " a").pixel(x, frameRow), 0);
}

// The smallest rectangle (left, top, right, bottom) that holds every set
// pixel above the status band: in escape-time colours every computed pixel
// outside the set is set, so this is the rectangle a drawing computed.
std::array<int, 4> drawnRectangle(const Session& s) {
    std::array<int, 4> r{640, 480, -1, -1};
    for (int x = 0; x <= 639; ++x) {
        for (int y = 0; y < 455; ++y) {
            if (s.pixel(x, y) == 0) continue;
            r = {std::min(r[0], x), std::min(r[1], y), std::max(r[2], x), std::max(r[3], y)};
        }
    }
    return r;
}

TEST(EscapePictures, NewWindowIsDrawnWithMarginsAndWithoutMirror) {
    // In escape-time colours, f, then the corners of the current window
    // accepted: (-1.5, 1.5) and ru[1] = 2.5 (ru[2] = -1.5 follows), r = 2,
    // numits = 20.
    const std::string window = "a\r20\rj\r f" + std::string("-1.5\r1.5\rj") + "2.5\rj" + "j" + "2\r20\rj";
    const Session s = runEscapeTime(window);
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(showsPictureText(s, "weiter...Taste", 520, kPromptRow, 15));
    // Four characters of margin on every side (the corner lines of the
    // dialogue are gone), the lower half computed, not mirrored.
    EXPECT_EQ(drawnRectangle(s), (std::array<int, 4>{32, 32, 607, 447}));
    long inside = 0;
    for (int i = 32; i <= 607; i += 3) {
        for (int j = 32; j <= 447; j += 3) {
            const Count c = escapeCount(2, 20, 0, 0, worldX(kApfelWindow, i), worldY(kApfelWindow, j));
            ASSERT_EQ(s.pixel(i, j), c.escaped ? c.count % 16 : 0) << i << ", " << j;
            inside += c.escaped ? 0 : 1;
        }
    }
    EXPECT_GT(inside, 1000);
    // Without the mirror the menu offers a instead of v.
    EXPECT_TRUE(showsPictureText(runEscapeTime(window + " "), "Detail d,Apfel a", 24, kPromptRow, 7));
}

TEST(EscapePictures, ColourSwitchAxesAndJuliaFromTheApfel) {
    const Session colours = runEscapeTime(kApfel + " c");
    ASSERT_TRUE(colours.exhausted);
    EXPECT_EQ(colours.device->graphics.background, 0);
    const int x = screenX(kApfelWindow, -1.2), y = screenY(kApfelWindow, 1.2);
    const Count count = escapeCount(2, 20, 0, 0, worldX(kApfelWindow, x), worldY(kApfelWindow, y));
    ASSERT_TRUE(count.escaped);
    EXPECT_EQ(colours.pixel(x, y), count.count % 16);
    EXPECT_TRUE(showsPictureText(colours, "weiter...Taste", 520, kPromptRow, 15));
    // The start rectangle: 2 characters of margin at the left and the top,
    // 2.4 at the right, the real axis (row 240) at the bottom, and its
    // mirror below down to the status band.
    EXPECT_EQ(drawnRectangle(colours), (std::array<int, 4>{16, 16, screenX(kApfelWindow, 2.4), 454}));
    // c again: no colours, the escaping points left white.
    EXPECT_EQ(runEscapeTime(kApfel + " c c").pixel(x, y), 0);

    const Session axes = runEscapeTime(kApfel + " x");
    EXPECT_EQ(axes.pixel(screenX(kApfelWindow, 0), 30), 7);
    EXPECT_EQ(axes.pixel(620, screenY(kApfelWindow, 0)), 7);

    // j: c over the scale, then (after the report's key) its filled Julia set.
    const Session julia = runEscapeTime(kApfel + " j" + "0.12\r0.74\rj ");
    ASSERT_TRUE(julia.exhausted);
    const int jx = screenX(kJuliaWindow, 0.1), jy = screenY(kJuliaWindow, 0.05);
    ASSERT_FALSE(escapeCount(2, 20, worldX(kJuliaWindow, jx), worldY(kJuliaWindow, jy), 0.12, 0.74).escaped);
    EXPECT_EQ(julia.pixel(jx, jy), 1);
    EXPECT_TRUE(showsPictureText(julia, "grid (j/n)?", 8, kPromptRow, 7));
    // No grid, no orbit: " Neuer Orbit" is asked all the same; n leads to
    // the in-picture menu over the Julia picture, j to the Julia set afresh.
    const std::string noOrbit = kApfel + " j" + "0.12\r0.74\rj nn";
    EXPECT_TRUE(showsPictureText(runEscapeTime(noOrbit), " Neuer Orbit (j/n) ?", 8 * 60, kPromptRow, 7));
    const Session back = runEscapeTime(noOrbit + "n");
    EXPECT_TRUE(showsPictureText(back, "Detail d,Apfel a", 24, kPromptRow, 7));
    EXPECT_EQ(back.pixel(jx, jy), 1);
    // j: the screen cleared, the report's crosses waiting for their key.
    const Session redrawn = runEscapeTime(noOrbit + "j");
    EXPECT_EQ(redrawn.pixel(jx, jy), 0);
    EXPECT_FALSE(showsPictureText(redrawn, " Neuer Orbit (j/n) ?", 8 * 60, kPromptRow, 7));
    EXPECT_TRUE(showsPictureText(runEscapeTime(noOrbit + "j "), "c=(", 80, 8, 7));
}

TEST(EscapePictures, ThePicturesReportTheirProgress) {
    // The Apfelmännchen, then a detail of it.
    const Session s = runEscapeTime(kApfel + " d" + "-0.5\r0.5\rj" + "0.5\r-0.5\rj" + "j" + "2\r20\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(fractal_testing::progressInOrder(s.progress, {"Apfelm\x84nnchen", "Detail"}));
    // The window title follows the pictures.
    EXPECT_EQ(s.titles, (std::vector<std::string>{"Apfelm\x84nnchen", "Apfelm\x84nnchen, Detail 1"}));
    EXPECT_TRUE(fractal_testing::progressInOrder(runEscapeTime("f\r20\r").progress, {"Fluchtzeiten"}));
}

}  // namespace
}  // namespace escapetime_test
