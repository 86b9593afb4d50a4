#include "common/unit_frame.hpp"

#include <gtest/gtest.h>

#include "pixel_checks.hpp"
#include "platform/graphics.hpp"
#include "testing/session.hpp"

namespace common {
namespace {

using fractal_testing::runWithDevice;

TEST(Axes, CollageFormLinesTicksAndLabels) {
    auto s = runWithDevice([] {
        showGraphicsScreen();
        GlyphTable table;
        drawAxes(7, setUnitWindow(1).frame, AxesForm::collage, table);
        EXPECT_EQ(platform::colour(), 7);
    });
    // x axis on row 411 from 8 to 631, y axis on column 213 from 8 to 471.
    EXPECT_EQ(s.countPixels(7, 0, 411, 639, 411), 631 - 8 + 1);
    expectPixels(s, {
                        {7, 411, 0},
                        {632, 411, 0},
                        {213, 8, 7},
                        {213, 471, 7},
                        {213, 7, 0},
                        // Unit marks; the opaque label cell at (203, 68) covers the tick's left end.
                        {209, 68, 0},
                        {211, 68, 7},
                        {217, 68, 7},
                        {568, 407, 7},
                        {568, 415, 7},
                    });
    // Labels: "0" in the cell at (203, 419), "1" at (568, 419) and (203, 68).
    EXPECT_GT(s.countPixels(7, 203, 419, 210, 426), 10);
    EXPECT_GT(s.countPixels(7, 568, 419, 575, 426), 10);
    EXPECT_GT(s.countPixels(7, 203, 69, 208, 75), 5);
}

TEST(Axes, LimitSetFormHasOnlyTheTwoOnes) {
    auto s = runWithDevice([] {
        showGraphicsScreen();
        GlyphTable table;
        drawAxes(7, setUnitWindow(1).frame, AxesForm::limitSet, table);
    });
    EXPECT_GT(s.countPixels(7, 197, 60, 204, 67), 10);    // (x0s - 16, y1s - 8)
    EXPECT_GT(s.countPixels(7, 572, 419, 579, 426), 10);  // (x1s + 4, y0s + 8)
    EXPECT_EQ(s.countPixels(7, 203, 419, 210, 426), 0);   // no 0
}

TEST(Axes, DrawnAgainInColourZeroLeaveWhiteEvenOverTheSet) {
    for (const AxesForm form : {AxesForm::collage, AxesForm::limitSet}) {
        auto s = runWithDevice([form] {
            showGraphicsScreen();
            GlyphTable table;
            const UnitFrame frame = setUnitWindow(1).frame;
            drawAxes(7, frame, form, table);
            drawAxes(0, frame, form, table);
        });
        EXPECT_EQ(s.countPixels(-1), 0);
    }
    auto over = runWithDevice([] {
        showGraphicsScreen();
        platform::setColour(1);
        for (int y = 380; y <= 440; ++y) platform::line(150, y, 260, y);
        GlyphTable table;
        const UnitFrame frame = setUnitWindow(1).frame;
        drawAxes(7, frame, AxesForm::collage, table);
        drawAxes(0, frame, AxesForm::collage, table);
    });
    EXPECT_EQ(over.pixel(180, 411), 0);  // the axis crossed the set: background now
    EXPECT_EQ(over.pixel(213, 400), 0);
    EXPECT_EQ(over.countPixels(0, 203, 419, 210, 426), 64);  // the label cell too
    EXPECT_EQ(over.pixel(180, 410), 1);                      // beside it the set stays
    EXPECT_EQ(over.countPixels(7), 0);
}

}  // namespace
}  // namespace common
