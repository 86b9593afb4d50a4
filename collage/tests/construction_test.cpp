// Whole runs through the constructions from points: one map from three
// point pairs ("k"), a collage from a polygon and image triangles ("c"), and
// the images and preimages of a polygon ("b", "u").
#include <gtest/gtest.h>

#include <string>

#include "maps_session.hpp"

namespace collage_maps_test {
namespace {

// Three points typed as x, y pairs, then accepted.
std::string triple(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2,
                   const std::string& x3, const std::string& y3) {
    return x1 + "\r" + y1 + "\r" + x2 + "\r" + y2 + "\r" + x3 + "\r" + y3 + "\rj";
}

const std::string kUnitTriangle = triple("0", "0", "1", "0", "0", "1");
const std::string kHalfImage = triple("0.5", "0", "1", "0", "0.5", "0.5");
const std::string kHalfMapTop = "     ┌ 0.50    0.00 ┐           ┌ 0.50 ┐";
const std::string kHalfMapBottom = "     └ 0.00    0.50 ┘           └ 0.00 ┘";

// The user collage's map h in the map data of the next pass.
std::string showMap(int h) { return "\rd" + std::to_string(h) + "\r"; }

TEST(ThreePointConstruction, ThePointPairExampleIsReportedAndStored) {
    const std::string construction = "5\rk1\r" + kUnitTriangle + kHalfImage;
    const Session report = runCollage(construction);
    EXPECT_FALSE(report.graphicsShown());
    EXPECT_EQ(report.textRow(2), " Collage-Abbildung Nummer h = 2");  // hg = 1 proposes map 2
    EXPECT_TRUE(report.textContains(kHalfMapTop));
    EXPECT_TRUE(report.textContains(kHalfMapBottom));

    const Session question = runCollage(construction + "  j");
    EXPECT_TRUE(question.textContains(" (Abbruch = Übernahme in Abbildung Nummer 0)"));
    EXPECT_TRUE(question.textContains(" Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 2"));

    // Stored under 1: the map data of the next pass show it as map 1.
    const Session stored = runCollage(construction + "  j1\r" + showMap(1));
    EXPECT_TRUE(stored.textContains(kHalfMapTop)) << stored.screenText();
    // Answered n: nothing stored, map 1 is still the zero map.
    const Session rejected = runCollage(construction + "  n" + showMap(1));
    EXPECT_TRUE(rejected.textContains("     ┌ 0.00    0.00 ┐           ┌ 0.00 ┐")) << rejected.screenText();
}

TEST(ThreePointConstruction, StorageNumberZeroKeepsTheMapOutOfTheCollage) {
    // hg = 2: the construction proposes map 3 and the map goes to 0. A
    // transfer (also stored under 0) then raises hg to 3: map 3 is still the
    // zero map.
    const std::string discarded = "5\rk2\r" + kUnitTriangle + kHalfImage + "  j0\r";
    const std::string raised = "5\rn3\r\r\r  j0\rn";
    const Session s = runCollage(discarded + raised + "5\rd3\r");
    EXPECT_EQ(s.textRow(2), " Collage-Abbildung Nummer h = 3") << s.screenText();
    EXPECT_TRUE(s.textContains("     ┌ 0.00    0.00 ┐           ┌ 0.00 ┐")) << s.screenText();
    // Stored under its proposal instead, map 3 is the constructed one.
    const Session kept = runCollage("5\rk2\r" + kUnitTriangle + kHalfImage + "  j\r" + raised + "5\rd3\r");
    EXPECT_TRUE(kept.textContains(kHalfMapTop)) << kept.screenText();
}

TEST(ThreePointConstruction, RejectedAndCollinearSetsAreEnteredAgain) {
    const std::string start = "5\rk1\r";
    // Three preimage points on a line: a message in the picture, and the
    // preimage points are asked again.
    const Session refused = runCollage(start + triple("0", "0", "1", "1", "2", "2"));
    ASSERT_TRUE(refused.graphicsShown());
    EXPECT_EQ(coloursIn(refused, 8, 456, 200, 463), std::set<int>{4});  // left of the y axis
    const Session goesOn = runCollage(start + triple("0", "0", "1", "1", "2", "2") + kUnitTriangle + kHalfImage);
    EXPECT_TRUE(goesOn.textContains(kHalfMapTop)) << goesOn.screenText();
    // The message goes with the next answer.
    const Session wiped = runCollage(start + triple("0", "0", "1", "1", "2", "2") + kUnitTriangle);
    EXPECT_EQ(wiped.countPixels(-1, 8, 456, 200, 463), 0);

    // Image points answered n: only they are entered again.
    const std::string rejectedImage = triple("0", "0", "0", "0", "0", "0");
    const std::string again = rejectedImage.substr(0, rejectedImage.size() - 1) + "n";
    const Session twice = runCollage(start + kUnitTriangle + again + kHalfImage);
    EXPECT_TRUE(twice.textContains(kHalfMapTop)) << twice.screenText();
}

TEST(ThreePointConstruction, StorageStaysInsideTheTable) {
    // Five maps already: the construction replaces one of them; 6 is refused.
    const std::string construction = "5\rk5\r";
    const Session told = runCollage(construction);
    EXPECT_TRUE(told.textContains(" Es sind bereits 5 Affinitäten eingegeben"));
    const std::string stored = construction + " " + kUnitTriangle + kHalfImage + "  j";
    const Session proposal = runCollage(stored);
    EXPECT_TRUE(proposal.textContains(" Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 1"));
    const Session refused = runCollage(stored + "6\r");
    EXPECT_TRUE(refused.exhausted);
    EXPECT_TRUE(refused.textContains(" Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 6"));
    EXPECT_FALSE(refused.textContains(" Auswahl (g) der Collage"));
    const Session five = runCollage(stored + "6\r5\r" + showMap(5));
    EXPECT_TRUE(five.textContains(kHalfMapTop)) << five.screenText();
}

// ---- collage construction ----

// One vertex of the point choice: x, y, accepted; then the answer to
// "weitere Punktwahl" unless it was the last possible vertex.
std::string vertex(const std::string& x, const std::string& y, const std::string& more = "") {
    return x + "\r" + y + "\rj" + more;
}
const std::string kSquare =
    vertex("0", "0", "j") + vertex("1", "0", "j") + vertex("1", "1", "j") + vertex("0", "1", "n") + "j";
const std::string kImageTriangle = vertex("0", "0", "j") + vertex("0.5", "0", "j") + vertex("0", "0.5") + "j";

TEST(CollageConstruction, OneMapFromTheSquareAndAnImageTriangle) {
    struct Case {
        std::string name, keys;
    };
    const Case cases[] = {
        {"plain", "5\rc" + kSquare + "1\r2\r4\r" + kImageTriangle},
        // Vertex numbers outside 1..4 or not numbers are asked again.
        {"bad vertex numbers", "5\rc" + kSquare + "7\rx\r0\r1\r2\r-3\r4\r" + kImageTriangle},
        // Three corners on one line: the triangle is chosen again.
        {"collinear triangle", "5\rc" + kSquare + "1\r1\r2\r1\r2\r4\r" + kImageTriangle},
        // A polygon of two vertices cannot give a triangle: chosen again.
        {"two-vertex polygon",
         "5\rc" + vertex("0", "0", "j") + vertex("1", "1", "n") + "j" + kSquare + "1\r2\r4\r" + kImageTriangle},
        // An image "triangle" of two points: asked again.
        {"two image points",
         "5\rc" + kSquare + "1\r2\r4\r" + vertex("0", "0", "j") + vertex("1", "1", "n") + "j" + kImageTriangle},
        // The image polygon answered n: the image triangle is chosen again.
        {"image rejected", "5\rc" + kSquare + "1\r2\r4\r" + vertex("0", "0", "j") + vertex("1", "0", "j") +
                               vertex("0", "1") + "jn" + kImageTriangle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Session accepted = runCollage(c.keys + "j");
        ASSERT_TRUE(accepted.graphicsShown());
        const Session done = runCollage(c.keys + "jn" + showMap(1));
        EXPECT_TRUE(done.textContains("     ┌ 0.50    0.00 ┐           ┌ 0.00 ┐")) << done.screenText();
        EXPECT_TRUE(done.textContains(kHalfMapBottom.substr(0, 25)));
    }
}

TEST(CollageConstruction, RefusalsAreShownInThePicture) {
    const Session badNumber = runCollage("5\rc" + kSquare + "7\r");
    EXPECT_EQ(coloursIn(badNumber, 8, 56, 400, 63), std::set<int>{4});
    const Session wiped = runCollage("5\rc" + kSquare + "7\r1\r");
    EXPECT_EQ(wiped.countPixels(-1, 8, 56, 400, 63), 0);
    // A triangle on one line is chosen again from its first vertex: the
    // numbers typed for it (at x = 168, rows 24..47) go with it.
    const Session chosen = runCollage("5\rc" + kSquare + "1\r1\r");
    EXPECT_GT(chosen.countPixels(-1, 168, 24, 175, 39), 0);
    const Session again = runCollage("5\rc" + kSquare + "1\r1\r2\r");
    EXPECT_EQ(again.countPixels(-1, 168, 24, 175, 47), 0);
    // The construction's own refusals stand under the grid.
    const std::string twoPoints = "5\rc" + kSquare + "1\r2\r4\r" + vertex("0", "0", "j") + vertex("1", "1", "n") + "j";
    const Session refused = runCollage(twoPoints);
    EXPECT_EQ(coloursIn(refused, 8, 456, 200, 463), std::set<int>{4});
    EXPECT_EQ(coloursIn(refused, 220, 456, 400, 463), std::set<int>{4});
    EXPECT_EQ(runCollage(twoPoints + kImageTriangle).countPixels(-1, 0, 456, 200, 463), 0);  // left of the y axis
}

// The chosen triangle (1,0)-(0,1)-(0,0) stays drawn dashed and three
// pixels thick while the image triangle is chosen.
TEST(CollageConstruction, TheChosenTriangleIsDashedAndThick) {
    const Session chosen = runCollage("5\rc" + kSquare + "2\r4\r1\r");
    long dashes = 0, gaps = 0, thick = 0;
    for (int i = 10; i <= 90; ++i) {  // along the diagonal, away from the grid's crossings
        const double t = i / 100.0;
        const int x = screenX(t);
        const int y = screenY(1 - t);
        if (chosen.pixel(x, y) == 3) {
            ++dashes;
            if (chosen.pixel(x, y - 1) == 3 && chosen.pixel(x, y + 1) == 3) ++thick;
        } else if (chosen.pixel(x, y) == 0) {
            ++gaps;
        }
    }
    EXPECT_GT(dashes, 20);
    EXPECT_GT(gaps, 10);
    EXPECT_GT(thick, dashes / 2);
}

TEST(CollageConstruction, StopsAskingAfterFiveMapsButWaitsForAKey) {
    std::string keys = "5\rc" + kSquare + "1\r2\r4\r";
    for (int n = 1; n <= 4; ++n) keys += kImageTriangle + "jj";
    keys += kImageTriangle + "j";
    const Session fifth = runCollage(keys);
    EXPECT_TRUE(fifth.graphicsShown());
    EXPECT_EQ(fifth.countPixels(-1, 0, 0, 300, 15), 0);  // no question shown
    const Session done = runCollage(keys + "j" + showMap(5));
    EXPECT_EQ(done.textRow(2), " Collage-Abbildung Nummer h = 5");  // the collage has five maps
    EXPECT_TRUE(done.textContains("     ┌ 0.50    0.00 ┐           ┌ 0.00 ┐"));
}

// ---- polygon images ----

// The polygon typed by coordinates: its count, then each vertex accepted,
// then a key after it is drawn.
std::string typedPolygon(std::initializer_list<std::pair<const char*, const char*>> vertices) {
    std::string keys = std::to_string(vertices.size()) + "\r";
    for (const auto& [x, y] : vertices) keys += std::string(x) + "\r" + y + "\rj";
    return keys + " ";
}

TEST(PolygonImages, ForwardAndBackwardTables) {
    // The similarity A = [0.5, -0.5; 0.5, 0.5] as the user's map 1 (the user
    // collage offers only "b"; "u" belongs to the built-in ones).
    const std::string similarity = "5\re1\rk\r0.5\r0.5\r0\r0\r  jn ";
    struct Case {
        std::string name, keys, row;
    };
    const Case cases[] = {
        {"forward similarity", similarity + "\rb" + typedPolygon({{"1", "0"}}) + "nj\r",
         " (1.00,0.00) --> (0.50,0.50)"},
        {"forward Blatt", "2\rb" + typedPolygon({{"1", "0"}, {"0", "1"}}) + "j2\r", " (0.00,1.00) --> (0.18,0.72)"},
        {"backward Blatt", "2\ru" + typedPolygon({{"0.78", "0.12"}}) + "j2\r", " (0.78,0.12) --> (1.00,0.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Session table = runCollage(c.keys);
        // Two empty lines under the map choice (rows 1..5), then the table.
        EXPECT_EQ(table.textRow(5).substr(0, 49), " Angewandt wird die Abbildung mit der Nummer h = ");
        EXPECT_EQ(table.textRow(6), "");
        EXPECT_EQ(table.textRow(7), "");
        EXPECT_EQ(table.textRow(8), " Urbildpunkte    Bildpunkte") << table.screenText();
        EXPECT_TRUE(table.textContains(c.row)) << table.screenText();
    }
}

TEST(PolygonImages, ThePictureShowsThePolygonAndItsImage) {
    const std::string keys = "2\rb" + typedPolygon({{"1", "0"}, {"0", "1"}}) + "j2\r  ";
    const Session text = runCollage(keys.substr(0, keys.size() - 1));
    EXPECT_TRUE(text.textContains(" Graphisch wird das Urbild in blau gezeigt, das Bildpolygon in rot"));
    const Session picture = runCollage(keys);
    ASSERT_TRUE(picture.graphicsShown());
    const auto near = [&](double x, double y) {
        return coloursIn(picture, screenX(x) - 1, screenY(y) - 1, screenX(x) + 1, screenY(y) + 1);
    };
    EXPECT_EQ(near(0.5, 0.5), std::set<int>{1});    // the polygon (1,0)-(0,1)
    EXPECT_EQ(near(0.48, 0.42), std::set<int>{4});  // its image (0.78,0.12)-(0.18,0.72)
    // After the picture the question comes again; n and n end the dialogue.
    const Session closing = runCollage(keys + " nn");
    EXPECT_TRUE(closing.textContains(" Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?"));
}

TEST(PolygonImages, ASingularMapHasNoPreimageAndTheDialogueGoesOn) {
    // "Farn" map 1 squeezes the plane onto a line.
    const Session refused = runCollage("1\ru" + typedPolygon({{"0.5", "0.1"}}) + "j1\r");
    EXPECT_TRUE(refused.textContains(" Die Abbildung ist nicht umkehrbar (det(A) = 0): es gibt kein Urbild."));
    EXPECT_FALSE(refused.textContains("Urbildpunkte"));
    EXPECT_TRUE(refused.textContains(" ausgegeben werden (j/n)?"));
    const Session next = runCollage("1\ru" + typedPolygon({{"0.5", "0.1"}}) + "j1\rj2\r");
    EXPECT_TRUE(next.textContains(" Urbildpunkte    Bildpunkte")) << next.screenText();
}

}  // namespace
}  // namespace collage_maps_test
