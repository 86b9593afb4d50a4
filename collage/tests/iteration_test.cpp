// Whole runs through the iteration graphics: the initial sets, the stages,
// the overlays between stages and the keys that leave the loop.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "collage/builtin_collages.hpp"
#include "collage/iteration_graphics.hpp"
#include "maps_session.hpp"
#include "testing/progress_checks.hpp"

namespace collage_maps_test {
namespace {

constexpr long kSquarePixels = 355L * 343;  // the full unit square, give or take a row

long litInPicture(const Session& session) { return session.countPixels(-1, 0, 0, 639, kPictureBottom); }

TEST(IterationGraphics, FarnStagesFromTheFullSquare) {
    const Session initial = runCollage("1\ri2\r");  // waiting at "Taste"
    ASSERT_TRUE(initial.exhausted);
    ASSERT_TRUE(initial.graphicsShown());
    const long square = initial.countPixels(1);
    EXPECT_GE(square, kSquarePixels);
    EXPECT_LE(square, 356L * 344);
    EXPECT_EQ(coloursIn(initial, 8, 471, 47, 478), std::set<int>{7});  // "Taste"

    const Session stage1 = runCollage(firstStage(1, 2));
    const auto records = stageRecords(stage1);
    ASSERT_EQ(static_cast<long>(records.size()), 4 * square);
    for (std::size_t i = 0; i < records.size(); i += 991)
        EXPECT_EQ(records[i].colour, static_cast<std::int16_t>(i % 4 + 1)) << "record " << i;
    // Map 1 squeezes the square onto the stem x = 0.5, 0 <= y <= 0.16.
    EXPECT_EQ(coloursIn(stage1, screenX(0.5), screenY(0.1), screenX(0.5), screenY(0.1)), std::set<int>{1});
    EXPECT_TRUE(showsPictureText(stage1, " ", 48, 471, 7));
    EXPECT_TRUE(showsPictureText(stage1, "1", 56, 471, 7));
    EXPECT_EQ(coloursIn(stage1, 0, 471, 39, 478), std::set<int>{7});     // "Stufe"
    EXPECT_EQ(coloursIn(stage1, 512, 471, 639, 478), std::set<int>{7});  // "Programmende:'e'"
    EXPECT_EQ(coloursIn(stage1, 440, 463, 575, 470), std::set<int>{7});  // "nächste Stufe:'j'"
    EXPECT_EQ(stage1.countPixels(-1, 0, 463, 439, 470), 0);

    const Session stage2 = runCollage(firstStage(1, 2) + "j");
    EXPECT_EQ(static_cast<long>(stageRecords(stage2).size()), 4 * litInPicture(stage1));
    const Session stage5 = runCollage(firstStage(1, 2) + "jjjj");
    EXPECT_TRUE(showsPictureText(stage5, " ", 48, 471, 7));
    EXPECT_TRUE(showsPictureText(stage5, "5", 56, 471, 7));
}

TEST(IterationGraphics, KeysOfTheStageLoop) {
    const std::string stage = firstStage(3, 2);
    // Keys outside a, e, f, g, j, m, p change nothing.
    const Session ignored = runCollage(stage + "xqz1 ");
    EXPECT_TRUE(ignored.graphicsShown());
    EXPECT_TRUE(showsPictureText(ignored, "1", 56, 471, 7));
    EXPECT_EQ(changeBetween(runCollage(stage), ignored).cleared, 0);

    const Session menu = runCollage(stage + "m");
    EXPECT_FALSE(menu.graphicsShown());
    EXPECT_TRUE(menu.textContains(" Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?"));

    // "e" ends the program without the question: one more key, exit 0.
    const Session endKey = runCollage(stage + "e");
    EXPECT_TRUE(endKey.exhausted);
    EXPECT_FALSE(endKey.graphicsShown());
    EXPECT_FALSE(endKey.textContains("Soll an Stelle"));
    const Session ended = runCollage(stage + "e ");
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);
}

// A stage file that cannot be written (here beyond a file-size limit, as on
// a full disk) ends the stages with the reason, not the program: after a
// key the closing question follows, the collage kept, and nothing of the
// stage file is left filling the disk.
TEST(IterationGraphics, AStageFileThatCannotBeWrittenEndsTheStagesOnly) {
    const fractal_testing::TemporaryDirectory directory("collage-iteration");
    const auto runLimited = [&](const std::string& keys) {
        rlimit previous{};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = std::min<rlim_t>(64 * 1024, previous.rlim_max);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        Session s = runCollage(keys, directory.path());
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
        return s;
    };
    const Session failed = runLimited(firstStage(1, 2));
    ASSERT_TRUE(failed.exhausted);
    EXPECT_FALSE(failed.graphicsShown());
    EXPECT_TRUE(failed.textContains(" Ein-/Ausgabefehler beim Schreiben der Datei \"screen0\": Die Datei ist zu groß"))
        << failed.screenText();
    EXPECT_TRUE(failed.textContains(" Die Stufen sind beendet; die Collage bleibt erhalten. Taste"));
    EXPECT_EQ(std::filesystem::file_size(directory / "screen0"), 0u);

    const Session after = runLimited(firstStage(1, 2) + " ");
    ASSERT_TRUE(after.exhausted);
    EXPECT_TRUE(after.textContains(" Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?"))
        << after.screenText();
}

// Every overlay shows until the next key and is then drawn in colour 0: the
// picture loses the pixels under it, gains none, stays at its stage, and
// the next stage maps only what is left.
TEST(IterationGraphics, OverlaysRemoveTheirPixelsFromTheNextStage) {
    const std::string stage = firstStage(1, 2);
    const Session base = runCollage(stage);
    struct Overlay {
        char key;
        int x, y, colour;  // a pixel of the overlay while it is shown
    };
    affine::AffineMap farn2;
    collage::collageMap(1, 2, 0, 1, {0.5, 0.3}, {}, farn2);
    const affine::Vec2 fixed2 = affine::fixedPoint(farn2.A, farn2.b).value();
    const Overlay overlays[] = {
        {'a', screenX(1.15), screenY(0), 7},
        {'p', screenX(0), screenY(1.15), 7},  // no polygon loaded: the axes alone
        {'g', screenX(0.05), screenY(0.5), 7},
        {'f', screenX(fixed2.x) + 3, screenY(fixed2.y), 2},
    };
    for (const Overlay& overlay : overlays) {
        SCOPED_TRACE(std::string("overlay ") + overlay.key);
        const std::string key(1, overlay.key);
        const Session shown = runCollage(stage + key);
        EXPECT_EQ(shown.pixel(overlay.x, overlay.y), overlay.colour);

        const Session erased = runCollage(stage + key + " ");
        EXPECT_EQ(erased.pixel(overlay.x, overlay.y), 0);
        const PictureChange change = changeBetween(base, erased);
        EXPECT_GT(change.cleared, 0);
        EXPECT_EQ(change.added, 0);
        // The closing key only closes, even when it is j or the same letter.
        for (const char closing : {'j', overlay.key}) {
            const Session closed = runCollage(stage + key + closing);
            EXPECT_TRUE(showsPictureText(closed, "1", 56, 471, 7));
            EXPECT_EQ(changeBetween(erased, closed).cleared + changeBetween(closed, erased).cleared, 0);
        }
        const Session next = runCollage(stage + key + " j");
        EXPECT_TRUE(showsPictureText(next, "2", 56, 471, 7));
        EXPECT_EQ(static_cast<long>(stageRecords(next).size()), 4 * litInPicture(erased));
        EXPECT_LT(litInPicture(erased), litInPicture(base));
    }
}

// Map k's cross in colour k at its fixed point, for every map; "Gras" takes
// its angle phi into the fixed points.
TEST(IterationGraphics, FixedPointCrossesInTheColoursOfTheirMaps) {
    struct Case {
        std::string selection;
        int g;
        double phiDegrees;
    };
    for (const Case& c : {Case{"2\r", 2, 0}, Case{"4\r30\r\r\r", 4, 30}, Case{"4\r\r\r\r", 4, 0}}) {
        SCOPED_TRACE(c.selection);
        const std::string stage = c.selection + "i2\r ";
        const Session crosses = runCollage(stage + "f");
        const Session after = runCollage(stage + "f ");
        for (int k = 1; k <= 4; ++k) {
            const auto map = collage::builtinMap(c.g, k, c.phiDegrees * std::numbers::pi / 180, 1, {0.5, 0.3});
            const affine::Vec2 fixed = affine::fixedPoint(map->A, map->b).value();
            const int x = screenX(fixed.x);
            const int y = screenY(fixed.y);
            for (const auto& [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}}) {
                EXPECT_EQ(crosses.pixel(x + dx, y + dy), k) << "map " << k;
                EXPECT_EQ(after.pixel(x + dx, y + dy), 0) << "map " << k;
            }
        }
    }
    // Gras map 2 turned by 30 degrees about d has its fixed point elsewhere.
    const auto unturned = collage::builtinMap(4, 2, 0, 1, {0.5, 0.3});
    const affine::Vec2 fixed = affine::fixedPoint(unturned->A, unturned->b).value();
    EXPECT_NE(runCollage("4\r30\r\r\ri2\r f").pixel(screenX(fixed.x) + 3, screenY(fixed.y)), 2);
}

TEST(IterationGraphics, TheRandomInitialSetIsVisibleOnTheFirstVisit) {
    const Session initial = runCollage("1\ri6\r");
    const long lit = initial.countPixels(1);
    EXPECT_GT(lit, kSquarePixels / collage::kRandomSetDensity * 9 / 10);
    EXPECT_LT(lit, kSquarePixels / collage::kRandomSetDensity * 11 / 10);
    EXPECT_EQ(initial.countPixels(-1, 0, 0, screenX(0) - 2, kPictureBottom), 0);
    const Session stage = runCollage("1\ri6\r ");
    EXPECT_EQ(static_cast<long>(stageRecords(stage).size()), 4 * lit);
}

// A user map without a fixed point (a translation): the report says so and
// "f" draws no cross.
TEST(IterationGraphics, NoCrossForAMapWithoutFixedPoint) {
    const std::string entry = "5\re1\rm\r1\r0\r0\r1\r0.1\r0\r";
    const Session report = runCollage(entry);
    EXPECT_TRUE(report.textContains(" Fixpunkt zf: keiner"));
    const std::string stage = entry + "  jn\ri2\r ";
    const Session before = runCollage(stage);
    ASSERT_TRUE(before.graphicsShown());
    ASSERT_TRUE(showsPictureText(before, "1", 56, 471, 7));
    const Session withF = runCollage(stage + "f");
    const PictureChange change = changeBetween(before, withF);
    EXPECT_EQ(change.cleared, 0);
    EXPECT_EQ(change.added, 0);
}

// A stored triangle, the only entry of the polygon inventory.
class PolygonSet : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.write("Polygone", collage_test::inventory({"dreieck"}));
        fixture.write("dreieck.pol", collage_test::polygonRecord(3, {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}));
    }
    Session runHere(const std::string& keys) const { return fixture.run(keys); }

    Fixture fixture;
};

TEST_F(PolygonSet, LoadedBeforeTheGraphicsAndIteratedWithoutTheAxes) {
    const Session asked = runHere("1\ri10\r");
    EXPECT_FALSE(asked.graphicsShown());
    EXPECT_TRUE(asked.textContains(" Die folgenden Polygone können eingelesen werden:"));

    const std::string taste = "1\ri10\r\r ";
    const Session initial = runHere(taste);
    ASSERT_TRUE(initial.graphicsShown());
    EXPECT_EQ(initial.pixel(screenX(0.5), screenY(0.25)), 1);  // the polygon
    EXPECT_EQ(initial.pixel(screenX(1.15), screenY(0)), 7);    // the axes

    const Session stage = runHere(taste + " ");
    const long outline = initial.countPixels(1);
    EXPECT_EQ(static_cast<long>(stageRecords(stage).size()), 4 * outline);
    EXPECT_EQ(stage.pixel(screenX(1.15), screenY(0)), 0);

    // "p" lays the polygon and the axes over the stage and takes both away.
    const Session shown = runHere(taste + " p");
    EXPECT_EQ(shown.pixel(screenX(0.5), screenY(0.25)), 1);
    EXPECT_EQ(shown.pixel(screenX(1.15), screenY(0)), 7);
    const Session erased = runHere(taste + " p ");
    EXPECT_EQ(erased.pixel(screenX(0.5), screenY(0.25)), 0);
    EXPECT_EQ(erased.pixel(screenX(1.15), screenY(0)), 0);
    EXPECT_EQ(changeBetween(stage, erased).added, 0);
}

// "e" empties the loaded polygon; initial set 10 then loads one again
// instead of iterating nothing.
TEST_F(PolygonSet, AnEmptiedPolygonIsLoadedAgain) {
    const std::string loadedThenEmptied = "5\rpr\r  \re1\rm\r1\r0\r0\r1\r0\r0\r  jn";
    const Session asked = runHere(loadedThenEmptied + "\ri10\r");
    EXPECT_FALSE(asked.graphicsShown());
    EXPECT_TRUE(asked.textContains(" Die folgenden Polygone können eingelesen werden:"));
    const Session initial = runHere(loadedThenEmptied + "\ri10\r\r ");
    ASSERT_TRUE(initial.graphicsShown());
    EXPECT_EQ(initial.pixel(screenX(0.5), screenY(0.25)), 1);
}

TEST(IterationGraphics, EveryStageReportsItsProgress) {
    const auto s = runCollage("4\r20\r\r\ri2\r jj");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(fractal_testing::progressInOrder(s.progress, {"Stufe 1", "Stufe 2", "Stufe 3"}));
    EXPECT_EQ(s.device->title, "Gras, Stufe 3");
}

}  // namespace
}  // namespace collage_maps_test
