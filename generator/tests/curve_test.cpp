// Curves from generators: node files, colour classes, the dragon, open ends,
// the segment form and the division point, all through whole sessions.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "generator_fixture.hpp"
#include "testing/case_names.hpp"

using namespace generator_tests;

namespace {

const double kRoot3 = std::sqrt(3.0);
const common::WorldWindow kWindow1{-1.2, 1.2, -0.6, 1.2};
// The start point followed by the four nodes of stage 1. Each segment is 2/3 long, so the tip of
// the equilateral bump lies at 2/3 * sqrt(3)/2 = sqrt(3)/3 above the base.
const std::vector<Point> kKochStage1{{-1, 0}, {-1.0 / 3, 0}, {0, kRoot3 / 3}, {1.0 / 3, 0}, {1, 0}};

// A node file holds the end point of each segment but not the common start (-1, 0). With the start
// put in front, segment j runs from polygon[j - 1] to polygon[j], and n nodes give n segments.
std::vector<Point> withStart(const std::vector<Point>& nodes) {
    std::vector<Point> polygon{{-1, 0}};
    polygon.insert(polygon.end(), nodes.begin(), nodes.end());
    return polygon;
}

// The expected colours are written out here instead of calling the program's own table, so a wrong
// entry there shows up as a difference. There is no bounds check: c must be 0 to 8.
int classColourOf(int c) {
    static const int kColours[] = {1, 4, 2, 5, 3, 8, 9, 10, 12};
    return kColours[c];
}

// One session and what its last stage must show. The number of nodes is also the number of
// segments, and colourOf has to answer for each j from 1 up to it.
struct ColourCase {
    const char* name;
    std::string keys;
    common::WorldWindow window;
    std::size_t nodes;
    std::function<int(int)> colourOf;  // of drawn segment j (from 1)
    // Segments whose midpoint lies too close to another one are skipped by the colour check. This
    // lower bound keeps the test from passing with hardly any segment looked at.
    int minChecked;
};
// Test listings and failures name the case instead of dumping its bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class CurveColours : public ::testing::TestWithParam<ColourCase> {};

// The expected polygon is built from the node file itself, so this test proves that file and
// picture agree. The file alone is checked only for its length and its end point (1, 0).
TEST_P(CurveColours, NodeFileAndSegmentColoursFollowTheClasses) {
    const ColourCase& c = GetParam();
    const auto session = runGenerator(c.keys);
    ASSERT_TRUE(session.exhausted);
    const std::vector<Point> nodes = readNodes(session);
    // This must stop the test on a mismatch, because back() on an empty vector is undefined.
    ASSERT_EQ(nodes.size(), c.nodes);
    EXPECT_NEAR(nodes.back().x, 1, 1e-10);
    EXPECT_NEAR(nodes.back().y, 0, 1e-10);
    const auto segments = polygonOnScreen(c.window, withStart(nodes));
    EXPECT_GE(expectSegmentColours(session, segments, c.colourOf), c.minChecked);
    EXPECT_EQ(pixelsOffSegments(session, segments), 0);
}

// The catalogue keys end at stage 1, and a further "j" draws stage 2. For the Peano curve 81
// segments in 3 colours give classes of 27. Plain, segment 28 starts the second class (27 / 27 =
// 1, colour 4); detailed, the classes change every 9 segments and repeat after 27, so segment 10
// has colour 4 and segment 28 is back at colour 1.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, CurveColours,
    ::testing::Values(ColourCase{"KochStage1AllBlue", catalogueKeys(1, 2), kWindow1, 4, [](int) { return 1; }, 4},
                      ColourCase{"KochStage2TwoColours", catalogueKeys(1, 2) + "j", kWindow1, 16,
                                 [](int j) { return j <= 8 ? 1 : 4; }, 16},
                      // 25 segments in 3 classes of 8: the last one is class 3.
                      ColourCase{"KochSquareStage2LastSegmentClass3", catalogueKeys(2, 3) + "j", kWindow1, 25,
                                 [](int j) { return classColourOf((j - 1) / 8); }, 20},
                      ColourCase{"PeanoStage2Detailed",
                                 "a14\rj3\rnj",
                                 {-1.6, 1.6, -1.2, 1.2},
                                 81,
                                 [](int j) { return classColourOf(((j - 1) % 27) / 9); },
                                 40},
                      ColourCase{"PeanoStage2Plain",
                                 "a14\rn3\rnj",
                                 {-1.6, 1.6, -1.2, 1.2},
                                 81,
                                 [](int j) { return classColourOf((j - 1) / 27); },
                                 40},
                      // More colours than segments: quotient 0, everything in class 0.
                      ColourCase{"FlowerWireStage2FiveColours", catalogueKeys(8, 5) + "j", kWindow1, 4,
                                 [](int) { return 1; }, 4},
                      ColourCase{"DragonStage2",
                                 catalogueKeys(13, 2) + "j",
                                 {-1.4, 1.8, -0.8, 1.6},
                                 4,
                                 [](int j) { return j <= 2 ? 1 : 4; },
                                 4}),
    fractal_testing::caseName);

TEST(Curves, KochStage1Nodes) {
    const auto session = runGenerator(catalogueKeys(1, 2));
    expectNodesNear(readNodes(session), {kKochStage1.begin() + 1, kKochStage1.end()});
}

TEST(Curves, DragonAlternatesTheBumps) {
    // Stage 1 bumps up; at stage 2 the first segment bumps to its right,
    // the second to its left.
    const auto stage1 = runGenerator(catalogueKeys(13, 2));
    // The start (-1, 0) is not in the file, so these two nodes are the tip and the end.
    expectNodesNear(readNodes(stage1), {{0, 1}, {1, 0}});
    const auto stage2 = runGenerator(catalogueKeys(13, 2) + "j");
    // The segment from (-1, 0) to (0, 1) has its midpoint at (-0.5, 0.5), and the bump to its
    // right lands on (0, 0). A bump to the left would give (-1, 1), as in the open-end test below,
    // where the sides do not alternate.
    expectNodesNear(readNodes(stage2), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
}

TEST(Curves, OpenEndDrawsOnlySegmentsWithoutConnectingAncestors) {
    // Open end; 9 and 0 segments are refused; one segment to (0.5, 0.5).
    const std::string keys = "gn9\r0\r1\r0.5\r0.5\rj1\rn";
    const auto stage1 = runGenerator(keys);
    // The typed node is relative to the segment being replaced: on (-1, 0) to (1, 0), which is 2
    // long, (0.5, 0.5) becomes (0, 1). The connecting segment to (1, 0) is stored although it is
    // not drawn.
    expectNodesNear(readNodes(stage1), {{0, 1}, {1, 0}});
    const auto drawn1 = polygonOnScreen(kWindow1, {{-1, 0}, {0, 1}});
    EXPECT_EQ(expectSegmentColours(stage1, drawn1, [](int) { return 1; }), 1);
    EXPECT_EQ(pixelsOffSegments(stage1, drawn1), 0);

    const auto stage2 = runGenerator(keys + "j");
    expectNodesNear(readNodes(stage2), {{-1, 1}, {0, 1}, {1, 1}, {1, 0}});
    // Of the four stored segments only the first is drawn: the second is itself a connection, and
    // the last two descend from the connection of stage 1.
    const auto drawn2 = polygonOnScreen(kWindow1, {{-1, 0}, {-1, 1}});
    EXPECT_EQ(expectSegmentColours(stage2, drawn2, [](int) { return 1; }), 1);
    EXPECT_EQ(pixelsOffSegments(stage2, drawn2), 0);
}

TEST(Curves, ShortFractalCurveStage1HasThickBlueSegmentsOverGreyAxes) {
    const common::WorldWindow w{-0.8, 1.6, -0.6, 1.2};
    const auto session = runGenerator(catalogueKeys(16, 2));
    ASSERT_TRUE(session.exhausted);
    const int y0s = screenY(w, 0);
    const int x0s = screenX(w, 0);
    EXPECT_EQ(session.pixel(screenX(w, 0.25), y0s), 1);
    EXPECT_EQ(session.pixel(screenX(w, 1), screenY(w, 0.75)), 1);
    // Two pixels thick across each segment.
    EXPECT_EQ(session.countPixels(1, screenX(w, 0.25), y0s - 4, screenX(w, 0.25), y0s + 4), 2);
    // The second segment is vertical, so its thickness is counted along a row, while the first one
    // is measured along a column.
    EXPECT_EQ(session.countPixels(1, screenX(w, 1) - 4, screenY(w, 0.75), screenX(w, 1) + 4, screenY(w, 0.75)), 2);
    // The x axis right of the first segment (where stage 0 was) and the y axis.
    EXPECT_EQ(session.pixel(screenX(w, 0.75), y0s), 7);
    EXPECT_EQ(session.pixel(x0s, screenY(w, 0.5)), 7);
    const auto segments = readNodes(session, "oldsegs");  // two points per segment
    expectNodesNear(segments, {{0, 0}, {0.5, 0}, {1, 0.5}, {1, 1}});
}

TEST(Curves, KochIslandStage1HasTwelveSegments) {
    const auto session = runGenerator(catalogueKeys(15, 1));
    // A segment record is 24 bytes, two points of 12 bytes each.
    EXPECT_EQ(session.fileBytes("oldsegs").size(), 12u * 24u);
}

TEST(Curves, DivisionPointMarksTheTopNodeOfKochStage1) {
    const std::string keys = "a\r\rj0\r1\r0.5\r ";
    // The dialogue refuses 0 and 1, then shows the base-4 digits.
    const auto atMark = runGenerator(keys);
    // The base is the number of segments of the generator: 0.5 * 4 = 2 with nothing left over,
    // hence the digits 2000...
    EXPECT_EQ(atMark.textRow(2), " n-adisch: x = 0.2000000000...");
    ASSERT_TRUE(atMark.exhausted);
    // The mark waits for a key after the third segment: the fourth is not drawn yet.
    const int mx = screenX(kWindow1, 0);
    const int my = screenY(kWindow1, kRoot3 / 3);
    EXPECT_EQ(atMark.pixel(mx + 6, my), 6);
    EXPECT_EQ(atMark.pixel(mx, my - 6), 6);
    EXPECT_EQ(atMark.pixel(mx - 1, my + 6), 6);
    // The probes at 2/3 and -2/3 are the midpoints of the fourth and the first segment: background
    // against blue.
    EXPECT_EQ(atMark.pixel(screenX(kWindow1, 2.0 / 3), screenY(kWindow1, 0)), 0);
    EXPECT_EQ(atMark.pixel(screenX(kWindow1, -2.0 / 3), screenY(kWindow1, 0)), 1);

    // One more key releases the mark. The last segment is then drawn, the mark stays, and the
    // status line repeats x in base 4, not as the decimal 0.5.
    const auto afterMark = runGenerator(keys + " ");
    EXPECT_EQ(afterMark.pixel(screenX(kWindow1, 2.0 / 3), screenY(kWindow1, 0)), 1);
    EXPECT_EQ(afterMark.pixel(mx + 6, my), 6);
    EXPECT_TRUE(showsPictureText(afterMark, "; x ≈ 0.2", 72, 463, 7, AroundLetters::cleared));
}

TEST(Curves, StatusLineShowsStageAndQuestion) {
    const auto session = runGenerator(catalogueKeys(1, 2) + "j");
    EXPECT_TRUE(showsPictureText(session, " 2", 56, 463, 7, AroundLetters::cleared));
    EXPECT_TRUE(showsPictureText(session, " Nächste Stufe (j/n) ?", 400, 463, 7, AroundLetters::cleared));
    // The rows directly above the status text stay empty over the full width, so the picture does
    // not run into it.
    EXPECT_EQ(session.countPixels(-1, 0, 455, 639, 462), 0);
}

}  // namespace
