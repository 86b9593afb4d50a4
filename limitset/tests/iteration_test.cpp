// Whole runs through the iteration: initial sets, stages and the keys of
// the stage loop.
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "limitset_session.hpp"
#include "testing/progress_checks.hpp"

namespace limitset_test {
namespace {

// Runs the whole program from key scripts and checks the pixels, texts and stage-file records it
// leaves. A run whose script is used up stops at the program's next request for a key, so a test
// sees the screen as it stands at that moment. Scripts are mostly firstStage with keys of the
// stage loop appended, and several tests compare with a second run that lacks one key. Unless the
// colours are switched, a stage pixel has the number of the map that put it there, which is how
// the tests tell the copies apart; this set holds the carpet's eight.
const std::set<int> kEveryMapColour = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(Iteration, CarpetFromTheFullSquare) {
    const Session initial = runLimitSet("6\ri2\r");  // waiting at "Taste"
    ASSERT_TRUE(initial.exhausted);
    ASSERT_TRUE(initial.graphicsShown());
    const long square = initial.countPixels(1);
    EXPECT_GE(square, 355L * 343);
    EXPECT_LE(square, 356L * 343);
    EXPECT_EQ(coloursIn(initial, 8, 471, 47, 478), std::set<int>{7});  // "Taste"
    EXPECT_EQ(static_cast<long>(stageRecords(initial).size()), square);

    const Session stage = runLimitSet(firstStage(6, 2));
    ASSERT_TRUE(stage.exhausted);
    const auto records = stageRecords(stage);
    ASSERT_EQ(static_cast<long>(records.size()), 8 * square);
    for (std::size_t i = 0; i < records.size(); i += 997) {
        EXPECT_EQ(records[i].colour, static_cast<std::int16_t>(i % 8 + 1)) << "record " << i;
    }
    // The middle ninth is empty, each outer ninth is filled in its map's colour.
    EXPECT_EQ(stage.countPixels(-1, screenX(0.35), screenY(0.65), screenX(0.65), screenY(0.35)), 0);
    const double offsets[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    for (int k = 1; k <= 8; ++k) {
        const int cx = screenX((offsets[k - 1][0] + 0.5) / 3.0);
        const int cy = screenY((offsets[k - 1][1] + 0.5) / 3.0);
        EXPECT_EQ(coloursIn(stage, cx - 20, cy - 20, cx + 20, cy + 20), std::set<int>{k}) << "map " << k;
    }
    EXPECT_TRUE(showsPictureText(stage, "1", 64, 471, 7, AroundLetters::cleared));
    EXPECT_EQ(coloursIn(stage, 432, 463, 567, 470), std::set<int>{7});  // "Nächste Stufe:'j'"

    const Session second = runLimitSet(firstStage(6, 2) + "j");
    EXPECT_TRUE(showsPictureText(second, "2", 64, 471, 7, AroundLetters::cleared));
    EXPECT_EQ(second.countPixels(-1, screenX(0.12), screenY(0.21), screenX(0.21), screenY(0.12)), 0);
    // Stage 2 maps every lit pixel of stage 1 by all eight maps.
    EXPECT_EQ(static_cast<long>(stageRecords(second).size()), 8 * stage.countPixels(-1, 0, 0, 639, kPictureBottom));
}

TEST(Iteration, EquilateralTriangleFromTheUnitInterval) {
    const Session stage = runLimitSet(firstStage(3, 10));
    ASSERT_TRUE(stage.exhausted);
    // The maps halve the interval: map 1 covers x from 0 to 0.5, map 2 from 0.5 to 1, and each is
    // probed in its middle.
    EXPECT_TRUE(valueNear(stage, screenX(0.25), screenY(0), 1));
    EXPECT_TRUE(valueNear(stage, screenX(0.75), screenY(0), 2));
    // Map 3 lifts its half to sqrt(3) / 4 = 0.433, half the height of the triangle, where it spans
    // x from 0.25 to 0.75.
    const int top = screenY(std::sqrt(3.0) / 4);
    EXPECT_TRUE(valueNear(stage, screenX(0.5), top, 3));
    EXPECT_EQ(coloursIn(stage, 0, top - 2, 639, top + 2), std::set<int>{3});
    // Nothing else: above the top copy, between the copies, beside the top copy.
    EXPECT_EQ(stage.countPixels(-1, 0, 0, 639, top - 3), 0);
    EXPECT_EQ(stage.countPixels(-1, 0, top + 3, 639, screenY(0.02)), 0);
    EXPECT_EQ(stage.countPixels(-1, 0, top - 2, screenX(0.24), top + 2), 0);
    EXPECT_EQ(stage.countPixels(-1, screenX(0.76), top - 2, 639, top + 2), 0);
}

TEST(Iteration, AxesDrawnAtTasteAreMappedIntoTheFirstStage) {
    // The script stops right after "a", while the axes still lie over the initial set.
    const Session atTaste = runLimitSet("4\ri10\ra");
    EXPECT_EQ(atTaste.pixel(screenX(1.15), screenY(0)), 7);

    // The added space is the key that leaves "Taste" and starts the first stage with the axes
    // still drawn.
    const Session withAxes = runLimitSet("4\ri10\ra ");
    const Session without = runLimitSet(firstStage(4, 10));
    struct Image {
        double x, y;
        int colour;
    };
    // Map 1 halves both axes towards the origin, map 3 moves the halved y
    // axis up by 0.5.
    for (const Image& image : {Image{-0.25, 0, 1}, Image{0, 0.2, 1}, Image{0, 0.95, 3}}) {
        const int x = screenX(image.x);
        const int y = screenY(image.y);
        EXPECT_TRUE(valueNear(withAxes, x, y, image.colour)) << image.x << ", " << image.y;
        // Without the axes the whole neighbourhood is dark, so the colour found above can only
        // come from their images. For instance (-0.25, 0) is half of (-0.5, 0), which lies outside
        // the unit interval.
        EXPECT_EQ(without.countPixels(-1, x - 1, y - 1, x + 1, y + 1), 0) << image.x << ", " << image.y;
    }
    EXPECT_EQ(withAxes.pixel(screenX(1.15), screenY(0)), 0);  // the axes themselves are gone
}

TEST(Iteration, AxesKeyShowsTheAxesUntilTheNextKey) {
    const std::string stage = firstStage(4, 10);
    const Session shown = runLimitSet(stage + "a");
    EXPECT_EQ(shown.pixel(screenX(1.15), screenY(0)), 7);
    EXPECT_EQ(shown.pixel(screenX(0), screenY(1.15)), 7);
    // The space is used up by removing the axes; the run then still waits in the stage loop with
    // the graphics on.
    const Session erased = runLimitSet(stage + "a ");
    EXPECT_EQ(erased.pixel(screenX(1.15), screenY(0)), 0);
    EXPECT_EQ(erased.pixel(screenX(0), screenY(1.15)), 0);
    EXPECT_TRUE(erased.exhausted);
    EXPECT_TRUE(erased.graphicsShown());
}

TEST(Iteration, ReferenceMarksStayAndJoinTheNextStage) {
    const std::string stage = firstStage(4, 10);
    const Session marked = runLimitSet(stage + "b");
    const int xr = screenX(0.5);
    const int yr = screenY(0.16);
    EXPECT_EQ(marked.pixel(xr, 20), 7);
    // The vertical mark is near column 390. Column 300 lies to its left and column 450 to its
    // right, so the horizontal mark has to end before 450.
    EXPECT_EQ(marked.pixel(300, yr), 7);
    EXPECT_EQ(marked.pixel(450, yr), 0);
    EXPECT_EQ(coloursIn(marked, xr - 8, 8, xr - 1, 15), std::set<int>{7});  // "u"

    // Map 1 takes the vertical mark at x = 0.5 to x = 0.25.
    const Session next = runLimitSet(stage + "bj");
    EXPECT_TRUE(valueNear(next, screenX(0.25), screenY(0.4), 1));
    // The control run without "b": stage 2 of the unit interval has no pixel here, so the hit
    // above is the image of the mark point (0.5, 0.8).
    EXPECT_EQ(runLimitSet(stage + "j")
                  .countPixels(-1, screenX(0.25) - 1, screenY(0.4) - 1, screenX(0.25) + 1, screenY(0.4) + 1),
              0);
}

TEST(Iteration, FixedPointCrossesAppearAndVanishLeavingTheColours) {
    const std::string stage = firstStage(6, 2);
    struct Arm {
        int x, y, colour;
    };
    // Map 1 fixes (0, 0), map 3 (1, 0), map 8 (1, 1); these arm pixels lie
    // outside the carpet.
    const Arm arms[] = {{screenX(0) - 3, screenY(0), 1},
                        {screenX(0), screenY(0) + 3, 1},
                        {screenX(1) + 3, screenY(0), 3},
                        {screenX(1), screenY(1) - 3, 8}};
    const Session shown = runLimitSet(stage + "f");
    // The space takes the crosses away again, and their pixels must return to 0.
    const Session erased = runLimitSet(stage + "f ");
    for (const Arm& arm : arms) {
        EXPECT_EQ(shown.pixel(arm.x, arm.y), arm.colour) << arm.x << ", " << arm.y;
        EXPECT_EQ(erased.pixel(arm.x, arm.y), 0) << arm.x << ", " << arm.y;
    }
    // The next stage after the crosses are gone must still be coloured by map, so showing them may
    // not change the colour setting.
    EXPECT_EQ(coloursIn(runLimitSet(stage + "f j"), 0, 0, 639, kPictureBottom), kEveryMapColour);
}

TEST(Iteration, ColourSwitchPaintsEveryMapBlueAndSwitchesBack) {
    const std::string stage = firstStage(6, 2);
    // The switch is tested through the stage drawn after it: "w" makes all eight maps use colour
    // 1, and a second "w" restores their own colours.
    EXPECT_EQ(coloursIn(runLimitSet(stage + "wj"), 0, 0, 639, kPictureBottom), std::set<int>{1});
    EXPECT_EQ(coloursIn(runLimitSet(stage + "wwj"), 0, 0, 639, kPictureBottom), kEveryMapColour);
}

TEST(Iteration, OtherKeysLeaveThePictureAlone) {
    const Session plain = runLimitSet(firstStage(6, 2));
    // The capitals J, E and M are not taken for j, e and m, and neither the digit, the space nor
    // Enter starts a stage. The whole framebuffer is compared, texts included.
    const Session typed = runLimitSet(firstStage(6, 2) + "xJEM1 \r");
    ASSERT_TRUE(typed.exhausted);
    EXPECT_TRUE(typed.graphicsShown());
    EXPECT_EQ(plain.device->frame.pixels, typed.device->frame.pixels);
}

TEST(Iteration, RandomInitialSetTakesOnePixelInN) {
    // The full square is the yardstick: density 1/1 must light exactly as many pixels, and 1/4
    // about a quarter of them. With some 120000 pixels picked independently the share would
    // scatter by only about 0.001, well within the tolerance of 0.01.
    const long full = runLimitSet("3\ri2\r").countPixels(1);
    EXPECT_EQ(runLimitSet("3\ri7\r1\r").countPixels(1), full);
    const double quarter = static_cast<double>(runLimitSet("3\ri7\r4\r").countPixels(1)) / static_cast<double>(full);
    EXPECT_NEAR(quarter, 0.25, 0.01);
}

TEST(Iteration, DensityFieldStartsFromTheLastStageNumber) {
    // The script ends before the density is confirmed, so the number on the screen is the one the
    // program offers.
    EXPECT_TRUE(runLimitSet("3\ri7\r").textContains(" Dichte der Menge 1/n: n =  2"));
    // Three stages, back to the menu, same system, the random set again.
    EXPECT_TRUE(runLimitSet(firstStage(3, 2) + "jjm\ri7\r").textContains(" Dichte der Menge 1/n: n =  3"));
}

// Each stage reports how far it is, in order, and ends at 1 (the window
// shows it in its band when a stage runs long).
TEST(Iteration, EveryStageReportsItsProgress) {
    const Session s = runLimitSet("14\ri10\r jj");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(fractal_testing::progressInOrder(s.progress, {"Stufe 1", "Stufe 2", "Stufe 3"}));
    EXPECT_EQ(s.device->title, "Barnsley-Fan, Stufe 3");
    EXPECT_EQ(runLimitSet("14\ri10\r jm").device->title, "");  // back on the system menu
}

// Which waits take any key, and which of them the picture asks for itself
// ("Taste"): the window adds its hint only to the others.
TEST(Iteration, AnyKeyWaitsSayWhetherThePictureShowsAPrompt) {
    const struct {
        const char* keys;
        bool anyKey, promptShown;
    } cases[] = {
        {"14\ri10\r", true, true},     // "Taste" before the first stage
        {"14\ri10\ra", true, false},   // the axes drawn before it
        {"14\ri10\r f", true, false},  // the fixed points after a stage
        {"14\ri10\r ", false, false},  // the keys of the stage loop
    };
    for (const auto& c : cases) {
        const Session s = runLimitSet(c.keys);
        ASSERT_TRUE(s.exhausted) << c.keys;
        EXPECT_EQ(s.device->keyWait.anyKey, c.anyKey) << c.keys;
        EXPECT_EQ(s.device->keyWait.promptShown, c.promptShown) << c.keys;
    }
}

}  // namespace
}  // namespace limitset_test
