// The fixed points and period-2 orbit, and their report and marks as drawn.
#include <gtest/gtest.h>

#include <string>

#include "picture_checks.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/fixed_points.hpp"

namespace quadratic {
namespace {

using quadratic_tests::runOnPicture;
using quadratic_tests::textAt;

void expectNear(const Complex& actual, const Complex& expected, const char* name) {
    EXPECT_NEAR(actual.re, expected.re, 5e-5) << name;
    EXPECT_NEAR(actual.im, expected.im, 5e-5) << name;
}

TEST(FixedPoints, PointsMultipliersAndAttraction) {
    struct Case {
        Complex c;
        FixedPointSet points;
        Multipliers multipliers;
        bool attractive[4];
        int last;
    };
    const Case cases[] = {
        {{0, 0}, {{1, 0}, {0, 0}, {-0.5, 0.8660}, {-0.5, -0.8660}}, {2, 0, 4}, {false, true, false, false}, 2},
        {{1, 0}, {{1.6180, 0}, {-0.6180, 0}, {0, 0}, {-1, 0}}, {3.2361, 1.2361, 0}, {false, false, true, true}, 4},
        {{0, 0.5},
         {{1.13601, 0.39308}, {-0.13601, -0.39308}, {}, {}},
         {2.40419, 0.83188, 0},
         {false, true, false, false},
         2},
        // On the boundary of the main cardioid the multiplier is exactly 1:
        // not attracting (the comparison is strict).
        {{-0.25, 0}, {{0.5, 0}, {0.5, 0}, {}, {}}, {1, 1, 0}, {false, false, false, false}, 0},
    };
    for (const Case& k : cases) {
        const FixedPointSet p = computeFixedPoints(k.c);
        expectNear(p.z1, k.points.z1, "z1");
        expectNear(p.z2, k.points.z2, "z2");
        const Multipliers m = multipliersOf(p);
        EXPECT_NEAR(m.z1, k.multipliers.z1, 5e-5) << k.c.re << ", " << k.c.im;
        EXPECT_NEAR(m.z2, k.multipliers.z2, 5e-5) << k.c.re << ", " << k.c.im;
        if (k.c.im == 0 && k.c.re != -0.25) {
            expectNear(p.z3, k.points.z3, "z3");
            expectNear(p.z4, k.points.z4, "z4");
            EXPECT_NEAR(m.period2, k.multipliers.period2, 5e-5);
        }
        const FixedPointReport r = attractivityOf(p);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.attractive[static_cast<std::size_t>(i)], k.attractive[i]) << i;
        EXPECT_EQ(r.lastAttractive, k.last);
        // Every point is what it claims: z1, z2 fixed, z3 -> z4 -> z3.
        Complex z = p.z1;
        stepQuadratic(z, k.c);
        expectNear(z, p.z1, "f(z1)");
        z = p.z3;
        stepQuadratic(z, k.c);
        expectNear(z, p.z4, "f(z3)");
        EXPECT_EQ(&p.point(3), &p.z3);
    }
}

// The report lines of the escape-time form: (column, row, colour, text).
struct Line {
    int column, row, colour;
    std::string text;
};

// Each text, and nothing right behind it.
void expectLines(const fractal_testing::Session& s, const std::vector<Line>& lines) {
    for (const Line& l : lines) {
        const int cells = static_cast<int>(platform::toCp437(l.text).size()) + 1;
        EXPECT_EQ(textAt(s, l.column, 8 * l.row, cells, l.colour), l.text) << l.text;
    }
}

TEST(FixedPointReport, EscapeTimeFormOfZeroAndOne) {
    struct Case {
        Complex c;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {{0, 0},
         {{10, 1, 7, "c=( 0.0000, 0.0000);"},
          {40, 1, 7, "r=2.0;"},
          {50, 1, 7, "n=100"},
          {10, 2, 4, "Fixpunkte:"},
          {10, 3, 4, "z1=( 1.0000, 0.0000); abs f'(z1)=2.0000"},
          {10, 4, 4, "z2=( 0.0000, 0.0000); abs f'(z2)=0.0000      attraktiv"},
          {10, 5, 2, "Orbit mit Periode 2:"},
          {10, 6, 2, "z3=(-0.5000, 0.8660); abs f²'(z3)=abs f²'(z4) =4.0000"},
          {10, 7, 2, "z4=(-0.5000,-0.8660)"}}},
        {{1, 0},
         {{10, 1, 7, "c=( 1.0000, 0.0000);"},
          {10, 3, 4, "z1=( 1.6180, 0.0000); abs f'(z1)=3.2361"},
          {10, 4, 4, "z2=(-0.6180, 0.0000); abs f'(z2)=1.2361"},
          {10, 6, 2, "z3=( 0.0000, 0.0000); abs f²'(z3)=abs f²'(z4) =0.0000"},
          {10, 7, 2, "z4=(-1.0000, 0.0000)               attraktiv"}}},
    };
    for (const Case& k : cases) {
        int colourAfter = 0;
        const auto s = runOnPicture(
            [&](QuadraticView& view) {
                platform::putPixel(600, 4, 5);  // in the band the report clears
                FixedPointSet points;
                reportFixedPoints(view, k.c, 2.0, 100, points);
                colourAfter = platform::colour();
            },
            "x");
        ASSERT_FALSE(s.exhausted);
        expectLines(s, k.lines);
        EXPECT_EQ(s.pixel(600, 4), 0);
        EXPECT_EQ(colourAfter, 2);
    }
}

TEST(FixedPointReport, EscapeTimeFormDrawsCrossesAndAxesBeforeTheKey) {
    // Without a key the run stops at the wait: crosses and axes are drawn,
    // the report is not yet written.
    const auto s = runOnPicture(
        [](QuadraticView& view) {
            FixedPointSet points;
            reportFixedPoints(view, {0, 0}, 2.0, 100, points);
        },
        "");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.countPixels(-1, 0, 0, 300, 63), 0);  // no report yet (the y axis is at column 320)
    // z3 = (-0.5, 0.866): its cross in colour 2 (column 253, row 124).
    EXPECT_EQ(s.pixel(253, 124), 2);
    EXPECT_EQ(s.pixel(253, 121), 2);
    EXPECT_EQ(s.pixel(250, 124), 2);
    // The axes in colour 7 over the crosses at the origin (c and z2).
    EXPECT_EQ(s.pixel(320, 240), 7);
    EXPECT_EQ(s.pixel(320, 237), 7);
    EXPECT_EQ(s.pixel(20, 240), 7);
}

TEST(FixedPointReport, InverseFormReturnsFlagsAndClearsOnlyFiftyPixels) {
    struct Case {
        Complex c;
        std::array<bool, 4> attractive;
        int last;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {{0, 0},
         {false, true, false, false},
         2,
         {{10, 1, 7, "c = ( 0.0000, 0.0000)"},
          {10, 2, 4, "Fixpunkte:"},
          {10, 3, 4, "z1=( 1.0000, 0.0000); abs f'(z1) = 2.0"},
          {10, 4, 4, "z2=( 0.0000, 0.0000); abs f'(z2) = 0.0       attrakiv"},
          {10, 6, 2, "z3=(-0.5000, 0.8660); abs f²'(z3)=abs f²'(z4)=4.0"},
          {10, 7, 2, "z4=(-0.5000,-0.8660)"}}},
        {{1, 0}, {false, false, true, true}, 4, {{10, 7, 2, "z4=(-1.0000, 0.0000)               attraktiv"}}},
    };
    for (const Case& k : cases) {
        FixedPointReport report;
        const auto s = runOnPicture(
            [&](QuadraticView& view) {
                platform::putPixel(20, 4, 5);   // inside the 50-pixel box
                platform::putPixel(600, 4, 5);  // right of it: kept
                FixedPointSet points;
                report = reportFixedPoints(view, k.c, 2.0, 100, points);
            },
            "", QuadraticForm::inverse);
        ASSERT_FALSE(s.exhausted);  // no key is read
        EXPECT_EQ(report.attractive, k.attractive);
        EXPECT_EQ(report.lastAttractive, k.last);
        expectLines(s, k.lines);
        EXPECT_EQ(s.pixel(20, 4), 0);
        EXPECT_EQ(s.pixel(600, 4), 5);
        // No axes: only the crosses, so (20, 240) on the x axis stays white.
        EXPECT_EQ(s.pixel(20, 240), 0);
        EXPECT_EQ(s.pixel(320, 237), k.c.re == 0 ? 4 : 2);  // z2 = 0, or z3 = 0 for c = 1
    }
}

TEST(MarkFixedPoints, GridQuestionInBothForms) {
    struct Case {
        QuadraticForm form;
        const char* keys;
        std::string question;  // left on the screen, or cleared
        bool grid;
    };
    const Case cases[] = {
        {QuadraticForm::escapeTime, "xn", "grid (j/n)?", false},
        {QuadraticForm::escapeTime, "j", "grid (j/n)?", true},
        {QuadraticForm::inverse, "j", "", true},
        {QuadraticForm::inverse, "n", "", false},
    };
    for (const Case& k : cases) {
        const auto s = runOnPicture(
            [&](QuadraticView& view) {
                markFixedPoints(view, {0, 0}, computeFixedPoints({0, 0}));
            },
            k.keys, k.form, 'a');
        ASSERT_FALSE(s.exhausted) << k.keys;
        EXPECT_EQ(textAt(s, 1, quadratic_tests::kPromptRow, 20, 7), k.question);
        // The grid line x = 0.5 between y = 0 and 1, in colour 3.
        const int column = common::worldToScreenX(-1.5, 2.5, 0.5);
        EXPECT_EQ(s.pixel(column, common::worldToScreenY(-1.5, 1.5, 0.5)), k.grid ? 3 : 0) << k.keys;
        // Its label above y = 1 (row 80): colour 3, or 7 in the inverse form.
        const int labelColour = k.form == QuadraticForm::inverse ? 7 : 3;
        EXPECT_EQ(quadratic_tests::pictureText(s, column - 12, 80 - 16, 3, labelColour), k.grid ? "0.5" : "");
        EXPECT_EQ(s.pixel(607, 240), 7);  // the x axis right of the grid
    }
}

}  // namespace
}  // namespace quadratic
