/*
 * Checks the report in two ways: the text page row by row in both forms, and the graphics page by
 * single pixels, pixel counts and a reference picture. The graphics tests run the whole sequence
 * of two pages, so their scripts hold two keys. Maps with and without a fixed point decide whether
 * the last text row shows a point and whether a cross is drawn.
 */
#include "affine/map_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.hpp"
#include "testing/reference_picture.hpp"
#include "testing/session.hpp"

namespace affine {
namespace {

using fractal_testing::runWithDevice;

// The fixed point solves x = 1 - 0.5y and y = 0.5x + 0.5, so 1.25x = 0.75, which gives (0.6, 0.8).
// The determinant is 0.25 and the factor 0.5.
const AffineMap kQuarterTurn{{0, -0.5, 0.5, 0}, {1, 0.5}};  // limit-set system 2, map 2

// Window and frame come from the same setUnitWindow call, since the page draws the reference
// triangle from the frame and the image from the window. Form, map number and glyph table keep
// their defaults.
MapReportContext limitSetContext() {
    MapReportContext context;
    const common::UnitWindow w = common::setUnitWindow(1);
    context.window = w.window;
    context.frame = w.frame;
    return context;
}

struct ReportTextCase {
    const char* name;
    AffineMap map;
    ReportForm form;
    int mapNumber;
    std::vector<std::pair<int, std::string>> rows;  // console row and its text
};

// In the collage case the fixed point is -12 / (2/3) = -18 and 0.5 / (2/3) = 0.75; "-18.000" is
// wider than its field of five and is written in full.
TEST(MapReportText, BothFormsAndAMapWithoutFixedPoint) {
    const std::vector<ReportTextCase> cases = {
        {"limit-set form",
         kQuarterTurn,
         ReportForm::limitSet,
         0,
         {{1, ""},
          {2, "     ┌ 0.000   -0.500 ┐           ┌ 1.000 ┐"},
          {3, " A = │                │;     b  = │       │"},
          {4, "     └ 0.500    0.000 ┘           └ 0.500 ┘"},
          {5, ""},
          {6, " det(A) =  0.250"},
          {7, " Verkürzungsfaktor s =  0.500"},
          {8, " Fixpunkt z0 = [ 0.600, 0.800]"}}},
        {"collage form with a wide entry",
         {{1.0 / 3, 0, 0, 1.0 / 3}, {-12, 0.5}},
         ReportForm::collage,
         3,
         {{1, ""},
          {2, " Collage-Abbildung Nummer h = 3"},
          {3, ""},
          {4, ""},
          {5, "     ┌ 0.33    0.00 ┐           ┌-12.00 ┐"},
          {6, " A = │              │ ;    b  = │      │"},
          {7, "     └ 0.00    0.33 ┘           └ 0.50 ┘"},
          {9, " det(A) = 0.11"},
          {10, " Verkürzungsfaktor s = 0.33"},
          {11, " Fixpunkt zf = [-18.000,0.750]"}}},
        {"no fixed point",
         {{1, 0, 0, 1}, {0.25, 0}},
         ReportForm::limitSet,
         0,
         {{8, " Fixpunkt z0: keiner (die Abbildung hat keinen eindeutigen Fixpunkt)"}}},
    };
    for (const auto& c : cases) {
        auto s = runWithDevice([&] { writeMapReportText(c.map, c.form, c.mapNumber); });
        for (const auto& [row, text] : c.rows) EXPECT_EQ(s.textRow(row), text) << c.name << ", row " << row;
    }
}

TEST(MapReportGraphics, LimitSetPage) {
    MapReportResult result;
    // The x leaves the text page and the y closes the graphics page, so y is the key reported.
    auto s = runWithDevice([&] { result = showMapReport(kQuarterTurn, limitSetContext()); }, "xy");
    EXPECT_FALSE(s.exhausted);
    EXPECT_EQ(result.lastKey, 'y');
    ASSERT_TRUE(result.fixedPoint);
    EXPECT_NEAR(result.fixedPoint->x, 0.6, 1e-12);
    EXPECT_FALSE(s.graphicsShown());  // back on the console
    // Cross at the fixed point (0.6, 0.8) in colour 2.
    const int xf = common::worldToScreenX(-0.6, 1.2, 0.6), yf = common::worldToScreenY(-0.2, 1.2, 0.8);
    // The samples lie three pixels from the centre, one on a horizontal and one on a vertical arm.
    EXPECT_EQ(s.pixel(xf - 3, yf), 2);
    EXPECT_EQ(s.pixel(xf, yf + 3), 2);
    // Reference triangle in colour 3 over the x axis; the axis beyond it in colour 7.
    EXPECT_EQ(s.pixel(400, 411), 3);
    EXPECT_EQ(s.pixel(600, 411), 7);
    // A point on the leg from C to B, which covers the y axis.
    EXPECT_EQ(s.pixel(213, 300), 3);
    // Image triangle c' = (1, 0.5), a' = (1, 1), b' = (0.5, 0.5) in colour 4: its side c'a' is the column of x = 1.
    EXPECT_EQ(s.countPixels(4, 568, 69, 568, 238), 238 - 69 + 1);
    // The side from b' to c' runs along y = 0.5 from x = 0.5 to x = 1, and column 500 lies between
    // its ends.
    EXPECT_EQ(s.pixel(500, common::worldToScreenY(-0.2, 1.2, 0.5)), 4);
    EXPECT_TRUE(fractal_testing::matchesReferencePicture(s, "affine/tests/reference/map_report_limitset.png"));
}

TEST(MapReportGraphics, CollageLabelsAndNoCrossWithoutFixedPoint) {
    // A pure shift: I - A is the zero matrix, so there is no fixed point.
    const AffineMap shift{{1, 0, 0, 1}, {0.25, 0.25}};
    MapReportContext context = limitSetContext();
    context.form = ReportForm::collage;
    context.mapNumber = 1;
    common::GlyphTable table;
    // The context holds just a pointer, so the table must outlive the run below.
    context.glyphs = &table;
    MapReportResult result;
    auto s = runWithDevice([&] { result = showMapReport(shift, context); }, "  ");
    EXPECT_FALSE(result.fixedPoint);
    // The cross is the one figure drawn in colour 2, so a single such pixel would betray it.
    EXPECT_EQ(s.countPixels(2), 0);
    // Image labels in colour 1 (glyph text), e.g. "c" left of and above c' = (0.25, 0.25).
    const int xc = common::worldToScreenX(-0.6, 1.2, 0.25), yc = common::worldToScreenY(-0.2, 1.2, 0.25);
    // The 8 by 8 cell ends one pixel short of c'. The count shows that a glyph is there, not which
    // one.
    EXPECT_GT(s.countPixels(1, xc - 8, yc - 8, xc - 1, yc - 1), 5);
    // The collage axes carry the label 0 below the origin.
    EXPECT_GT(s.countPixels(7, 203, 419, 210, 426), 10);
}

}  // namespace
}  // namespace affine
