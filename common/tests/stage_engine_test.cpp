/*
 * Checks the stage engine, which draws an initial set and then replaces the picture by its images
 * under a list of affine maps. Each test draws in a session of its own, then compares the picture
 * with the stage file, from which readStageFile recovers the pixel records. A stage step takes the
 * lit pixels on the screen as its input, so the initial set, axes or single pixels must be drawn
 * before stageStep is called.
 */
#include "common/stage_engine.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "common/record_file.hpp"
#include "platform/graphics.hpp"
#include "testing/session.hpp"

namespace common {
namespace {

using fractal_testing::runWithDevice;

// Map k, counted from 1, draws in entry k. Here that makes a pixel's colour the number of its map.
constexpr StageColours kColours = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The eight maps of the Sierpinski carpet: each shrinks to a third and moves to one cell of a 3 by
// 3 grid, the centre (1, 1) being left out. The order fixes the colours checked later, from map 1
// at the lower left to map 8 at the upper right.
std::vector<StageMap> carpetMaps() {
    std::vector<StageMap> maps;
    for (const auto& [bx, by] :
         std::vector<std::pair<double, double>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
        maps.push_back({1.0 / 3, 0, 0, 1.0 / 3, bx / 3, by / 3});
    return maps;
}

// Decodes x, y and colour as 16-bit integers at offsets 0, 2 and 4 of each record. An incomplete
// record at the end would be left out.
std::vector<PixelRecord> readStageFile(const fractal_testing::Session& s) {
    const auto bytes = s.fileBytes(kStageFileName);
    std::vector<PixelRecord> records;
    for (std::size_t at = 0; at + kPixelRecordSize <= bytes.size(); at += kPixelRecordSize)
        records.push_back({getInt16(&bytes[at]), getInt16(&bytes[at + 2]), getInt16(&bytes[at + 4])});
    return records;
}

TEST(InitialSet, UnitIntervalIsTheRowOfYZeroAndIsRecorded) {
    auto s = runWithDevice([] {
        showGraphicsScreen();
        const UnitWindow w = setUnitWindow(1);
        drawInitialSet(InitialShape::unitInterval, 1, w.window, w.frame);
    });
    const long lit = s.countPixels(-1);
    EXPECT_EQ(s.countPixels(1, 213, 411, 568, 411), 568 - 213 + 1);
    EXPECT_EQ(s.countPixels(-1, 0, 0, 212, 479) + s.countPixels(-1, 569, 0, 639, 479), 0);
    // Rows 410 to 412 are left out of the count, so the line may be thicker than one pixel around
    // row 411.
    EXPECT_EQ(s.countPixels(-1, 0, 0, 639, 409) + s.countPixels(-1, 0, 413, 639, 479), 0);
    const auto records = readStageFile(s);
    ASSERT_EQ(static_cast<long>(records.size()), lit);
    EXPECT_EQ(records.front().x, 213);
    // The recorded colour is not the drawn one: the record says 4 while the pixel itself shows 1.
    EXPECT_EQ(records.front().colour, 4);
    for (const auto& r : records) EXPECT_EQ(s.pixel(r.x, r.y), 1);
}

TEST(InitialSet, ShapesKeepTheBottomLinesFreeAndNumbersMapToShapes) {
    // The two numberings are separate: 3 is the equilateral triangle for limit sets but the
    // quarter disc for collages.
    EXPECT_EQ(limitSetShape(3), InitialShape::equilateralTriangle);
    EXPECT_EQ(limitSetShape(10), InitialShape::unitInterval);
    EXPECT_EQ(collageShape(3), InitialShape::quarterDisc);
    EXPECT_EQ(collageShape(5), InitialShape::rightTriangle);
    // The apex is at half the square root of 3, about 0.86603, so these two points lie just inside
    // and just outside.
    EXPECT_TRUE(shapeContains(InitialShape::equilateralTriangle, 0.5, 0.866));
    EXPECT_FALSE(shapeContains(InitialShape::equilateralTriangle, 0.5, 0.867));
    // The boundary has some width, so a point slightly outside the square still belongs to it
    // while the centre does not.
    EXPECT_TRUE(shapeContains(InitialShape::squareBoundary, 1.004, 0.3));
    EXPECT_FALSE(shapeContains(InitialShape::squareBoundary, 0.5, 0.5));
    EXPECT_TRUE(shapeContains(InitialShape::middleSquareBoundary, 0.6, 0.749));
    EXPECT_FALSE(shapeContains(InitialShape::fullDisc, 0.9, 0.9));

    // A window so large that the shape reaches the bottom: rows past maxY - 16 stay empty.
    auto s = runWithDevice([] {
        showGraphicsScreen();
        // This window lies wholly inside the unit square, so without the free lines the shape
        // would fill the whole screen.
        const WorldWindow window{0.2, 0.8, 0.2, 0.8};
        drawInitialSet(InitialShape::fullSquare, 1, window, unitFrameOf(window));
    });
    // Rows 0 to 463 are filled, 463 being 479 - 16.
    EXPECT_EQ(s.countPixels(1, 0, 0, 639, 463), 640L * 464);
    EXPECT_EQ(s.countPixels(-1, 0, 464, 639, 479), 0);
}

TEST(InitialSet, RandomSubsetDensity) {
    // Runs a fresh session for each n, so the counts cannot mix.
    auto count = [](int n) {
        auto s = runWithDevice([n] {
            showGraphicsScreen();
            const UnitWindow w = setUnitWindow(1);
            drawInitialSet(InitialShape::randomSubset, n, w.window, w.frame);
        });
        return s.countPixels(1);
    };
    auto full = runWithDevice([] {
        showGraphicsScreen();
        const UnitWindow w = setUnitWindow(1);
        drawInitialSet(InitialShape::fullSquare, 1, w.window, w.frame);
    });
    const long square = full.countPixels(1);
    EXPECT_EQ(count(1), square);
    const long quarter = count(4);
    // About one pixel in n is kept: a quarter for 4, the whole square for 1 and nothing for 0. The
    // tolerance allows for the random choice.
    EXPECT_NEAR(static_cast<double>(quarter) / static_cast<double>(square), 0.25, 0.01);
    EXPECT_EQ(count(0), 0);
}

TEST(StageStep, CarpetFromTheFullSquareLeavesTheMiddleNinthEmpty) {
    long litBefore = 0;
    auto s = runWithDevice([&] {
        showGraphicsScreen();
        const UnitWindow w = setUnitWindow(1);
        drawInitialSet(InitialShape::fullSquare, 1, w.window, w.frame);
        // Counted inside the run, because the stage step replaces this picture.
        for (const auto p : platform::device().frame.pixels) litBefore += p != 0;
        const auto maps = carpetMaps();
        stageStep(maps.data(), static_cast<int>(maps.size()), kColours, w.window, w.frame);
    });
    const auto records = readStageFile(s);
    // Records are not merged: each lit pixel contributes one for each of the eight maps, even
    // where images coincide.
    EXPECT_EQ(static_cast<long>(records.size()), 8 * litBefore);
    // World (1/3, 2/3)^2 without its border pixels is empty; the corners are lit.
    const int x13 = worldToScreenX(-0.6, 1.2, 1.0 / 3), x23 = worldToScreenX(-0.6, 1.2, 2.0 / 3);
    // Rows grow downwards, so y23 = 182 is the upper edge and y13 = 297 the lower one; the columns
    // are 331 and 450.
    const int y13 = worldToScreenY(-0.2, 1.2, 1.0 / 3), y23 = worldToScreenY(-0.2, 1.2, 2.0 / 3);
    // Staying 2 pixels off the edges keeps rounded images of the neighbouring cells out of the
    // count.
    EXPECT_EQ(s.countPixels(-1, x13 + 2, y23 + 2, x23 - 2, y13 - 2), 0);
    EXPECT_EQ(s.pixel((213 + x13) / 2, (411 + y13) / 2), 1);  // lower left ninth: map 1
    EXPECT_EQ(s.pixel((x23 + 568) / 2, (y23 + 68) / 2), 8);   // upper right: map 8
    EXPECT_EQ(s.pixel((x13 + x23) / 2, (411 + y13) / 2), 2);  // lower middle: map 2
    // The first record is map 1's image of the first lit pixel (column 213, top row of the square).
    EXPECT_EQ(records[0].colour, 1);
    // All maps are applied to one pixel before the next pixel is taken, so the first eight records
    // share their source.
    EXPECT_EQ(records[1].colour, 2);
    EXPECT_EQ(records[0].x, worldToScreenX(-0.6, 1.2, 0));
    // World height of one row. Heights are measured from row 411, the rounded row of world 0.
    const double dy = (1.2 - -0.2) / 479;
    int firstRow = 0;
    while ((411 - firstRow) * dy > 1) ++firstRow;  // the top row of the square in column 213
    // One world unit spans 1 / dy = 342.1 rows, so the highest row still inside the square is 411
    // - 342 = 69.
    EXPECT_EQ(firstRow, 69);
    EXPECT_EQ(records[0].y, worldToScreenY(-0.2, 1.2, (0.0 * 0 + (1.0 / 3) * ((411 - firstRow) * dy)) + 0.0));
}

TEST(StageStep, LastRecordWinsAndImagesOffScreenAreKept) {
    auto s = runWithDevice([] {
        showGraphicsScreen();
        const UnitWindow w = setUnitWindow(1);
        platform::putPixel(300, 200, 9);
        platform::putPixel(301, 200, 9);
        // Two lit pixels and four maps make eight records, in the order of maps 1 to 4 for the
        // first pixel and again for the second.
        const std::vector<StageMap> maps = {
            {0, 0, 0, 0, 0.5, 0.5},  // everything to (0.5, 0.5) in colour 1
            {0, 0, 0, 0, 0.5, 0.5},  // again, in colour 2: this one shows
            {1, 0, 0, 1, -10, 0},    // far left, off the screen
            {1, 0, 0, 1, 0, 10},     // above the screen
        };
        stageStep(maps.data(), 4, kColours, w.window, w.frame);
    });
    // Both pixels collapse onto one point under maps 1 and 2, and the images of maps 3 and 4 fall
    // outside the screen.
    EXPECT_EQ(s.countPixels(-1), 1);
    EXPECT_EQ(s.pixel(worldToScreenX(-0.6, 1.2, 0.5), worldToScreenY(-0.2, 1.2, 0.5)), 2);
    const auto records = readStageFile(s);
    ASSERT_EQ(records.size(), 8u);
    // Columns keep their distance from the screen, about -3250 here, while the row of the next
    // record is only marked as above it with -1.
    EXPECT_LT(records[2].x, 0);
    EXPECT_EQ(records[3].y, -1);
    EXPECT_EQ(records[7].colour, 4);
}

TEST(StageStep, AxesArePartOfTheSetAndTheBottomRowsAreNotScanned) {
    auto s = runWithDevice([] {
        showGraphicsScreen();
        const UnitWindow w = setUnitWindow(1);
        GlyphTable table;
        drawAxes(7, w.frame, AxesForm::limitSet, table);
        const StageMap identity{1, 0, 0, 1, 0, 0};
        // The single map gets a colour different from the 7 of the axes, so old and new pixels can
        // be told apart.
        StageColours colours = kColours;
        colours[1] = 3;
        stageStep(&identity, 1, colours, w.window, w.frame);
    });
    // The identity maps every pixel of the axes onto itself, now in colour 3.
    EXPECT_EQ(s.countPixels(3, 8, 411, 631, 411), 631 - 8 + 1);
    // The scan ends at row 469, which is 479 - 10, so the vertical axis cannot reach further down
    // in the new picture.
    EXPECT_EQ(s.countPixels(3, 213, 8, 213, 469), 469 - 8 + 1);
    EXPECT_EQ(s.countPixels(-1, 0, 470, 639, 479), 0);  // rows below maxY - 10 are not scanned
    // Nothing of the old picture remains: the screen is cleared before the new stage is drawn.
    EXPECT_EQ(s.countPixels(7), 0);
}

TEST(StageStep, EmptyPictureAndNoMapsGiveAnEmptyStageFile) {
    // Two ways to get no records: one map on an empty picture, and no map on a picture with one
    // lit pixel.
    for (const int mapCount : {1, 0}) {
        auto s = runWithDevice([mapCount] {
            showGraphicsScreen();
            const UnitWindow w = setUnitWindow(1);
            if (mapCount == 0) platform::putPixel(10, 10, 1);
            const StageMap identity{1, 0, 0, 1, 0, 0};
            stageStep(&identity, mapCount, kColours, w.window, w.frame);
        });
        EXPECT_EQ(s.exitStatus, 0);
        // The stage file is created even when there is nothing to write, so whoever reads it next
        // finds an empty file and not a missing one.
        EXPECT_TRUE(s.fileExists(kStageFileName));
        EXPECT_TRUE(s.fileBytes(kStageFileName).empty());
        // Without maps the pixel drawn at (10, 10) has no image, so it has to vanish as well.
        EXPECT_EQ(s.countPixels(-1), 0);
    }
}

}  // namespace
}  // namespace common
