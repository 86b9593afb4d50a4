// Presets, the yes/no question, status line, axes, scale, and the window,
// detail and constant entries with their refusals.
#include <gtest/gtest.h>

#include <string>

#include "common/real48.hpp"
#include "common/unit_frame.hpp"
#include "picture_checks.hpp"
#include "platform/graphics.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_entry.hpp"
#include "quadratic/window_presets.hpp"

namespace quadratic {
namespace {

using quadratic_tests::kLastRow;
using quadratic_tests::kPromptRow;
using quadratic_tests::kUpperPromptRow;
using quadratic_tests::pictureText;
using quadratic_tests::runOnPicture;
using quadratic_tests::textAt;

TEST(WindowPresets, UnknownLettersKeepTheWindowAndRecomputeTheFrame) {
    QuadraticView view;
    view.window = {-1, 3, -2, 1};  // the frame is stale
    applyWindowPreset(view, 'q');
    EXPECT_EQ(view.window.xmax, 3);
    EXPECT_EQ(view.frame.x0s, common::unitFrameOf(view.window).x0s);
    EXPECT_EQ(view.frame.y1s, common::unitFrameOf(view.window).y1s);

    QuadraticView inverse;
    inverse.form = QuadraticForm::inverse;
    applyWindowPreset(inverse, 'z');
    applyWindowPreset(inverse, 'f');  // the inverse program has no preset f
    EXPECT_EQ(inverse.window.xmin, -4);
    applyWindowPreset(view, 'f');
    EXPECT_EQ(view.window.xmin, common::roundToReal48(-3.2));
    // Every preset has the 4:3 shape of the screen.
    for (const char letter : std::string("abfijmwz")) {
        const auto w = windowPreset(letter, QuadraticForm::escapeTime);
        ASSERT_TRUE(w) << letter;
        EXPECT_NEAR((w->xmax - w->xmin) * 3, (w->ymax - w->ymin) * 4, 1e-10) << letter;
    }
}

// Every corner of every preset, as the 6-byte real nearest the decimal.
TEST(WindowPresets, AllEightWindowsCornerByCorner) {
    struct Case {
        char letter;
        double xmin, xmax, ymin, ymax;
    };
    const Case cases[] = {
        {'a', -1.5, 2.5, -1.5, 1.5},   {'b', -2.4, 4.8, -2.7, 2.7}, {'f', -3.2, 3.2, -2.4, 2.4},
        {'i', -2.4, 2.4, -1.8, 1.8},   {'j', -2.4, 2.4, -1.8, 1.8}, {'m', -0.1, 1.1, -0.05, 0.85},
        {'w', -0.4, 0.8, -0.05, 0.85}, {'z', -4.0, 4.0, -3.0, 3.0},
    };
    for (const QuadraticForm form : {QuadraticForm::escapeTime, QuadraticForm::inverse}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(1, c.letter) + (form == QuadraticForm::inverse ? " inverse" : " escape time"));
            const auto w = windowPreset(c.letter, form);
            if (c.letter == 'f' && form == QuadraticForm::inverse) {
                EXPECT_FALSE(w);
                continue;
            }
            ASSERT_TRUE(w);
            EXPECT_EQ(w->xmin, common::roundToReal48(c.xmin));
            EXPECT_EQ(w->xmax, common::roundToReal48(c.xmax));
            EXPECT_EQ(w->ymin, common::roundToReal48(c.ymin));
            EXPECT_EQ(w->ymax, common::roundToReal48(c.ymax));
        }
    }
    for (const char letter : std::string("cdeghklnopqrstuvxy0A"))
        EXPECT_FALSE(windowPreset(letter, QuadraticForm::escapeTime)) << letter;
}

TEST(AskYesNo, EndsAtColumnEightyInBothForms) {
    struct Case {
        QuadraticForm form;
        std::string keys;
        bool answer;
        std::string left;  // what stays on the screen
        int colour;
    };
    const Case cases[] = {
        {QuadraticForm::escapeTime, "xj", true, " akzeptabel (j/n) ?", 4},  // the current drawing colour
        {QuadraticForm::escapeTime, "n", false, " akzeptabel (j/n) ?", 4},
        {QuadraticForm::inverse, "j", true, "", 7},  // drawn in 7, cleared after the answer
    };
    for (const Case& k : cases) {
        bool answer = !k.answer;
        const auto s = runOnPicture(
            [&](QuadraticView& view) {
                platform::putPixel(480, 470, 5);  // left of the question's box: kept
                platform::putPixel(500, 470, 5);  // in it: cleared
                platform::setColour(4);
                answer = askYesNo(view, " akzeptabel");
            },
            k.keys, k.form);
        ASSERT_FALSE(s.exhausted);
        EXPECT_EQ(answer, k.answer);
        EXPECT_EQ(textAt(s, 61, kPromptRow, 19, k.colour), k.left);
        EXPECT_EQ(s.pixel(480, 470), 5);
        EXPECT_EQ(s.pixel(500, 470), 0);
    }
    // Before the answer the inverse form shows it in colour 7.
    const auto asking =
        runOnPicture([](QuadraticView& view) { askYesNo(view, " akzeptabel"); }, "", QuadraticForm::inverse);
    EXPECT_EQ(textAt(asking, 61, kPromptRow, 19, 7), " akzeptabel (j/n) ?");
}

TEST(StatusLine, WindowRadiusAndCount) {
    const auto s = runOnPicture([](QuadraticView& view) { drawStatusLine(view, view.window, 2, 100, 15); }, "",
                                QuadraticForm::escapeTime, 'a');
    EXPECT_EQ(textAt(s, 1, kPromptRow, 79, 15),
              "x:-1.5000000, 2.5000000;y:-1.5000000, 1.5000000;r= 2;n= 100     weiter...Taste");
}

TEST(DrawAxes, LabelsAboveOrBelowTheXAxis) {
    // Preset j: x0s 320, y0s 240, x1s 453, y1s 106; X(2) = 586, X(-1) = 186
    // (the inverse form's 2*x0s - x1s is 187).
    struct Label {
        int x, y;
        std::string text;
    };
    struct Case {
        QuadraticForm form;
        std::vector<Label> labels;
    };
    const Case cases[] = {
        {QuadraticForm::escapeTime, {{312, 98, "1"}, {453, 232, "1"}, {586, 232, "2"}, {186, 232, "-1"}}},
        {QuadraticForm::inverse, {{312, 98, "1"}, {453, 248, "1"}, {586, 248, "2"}, {187, 248, "-1"}, {312, 248, "0"}}},
    };
    for (const Case& k : cases) {
        int colourAfter = 0;
        const auto s = runOnPicture(
            [&](QuadraticView& view) {
                drawAxes(view, 6);
                colourAfter = platform::colour();
            },
            "", k.form);
        for (const Label& l : k.labels)
            EXPECT_EQ(pictureText(s, l.x, l.y, static_cast<int>(l.text.size()), 6), l.text) << l.x << ", " << l.y;
        EXPECT_EQ(s.pixel(586, 244), 6);  // the mark at 2
        EXPECT_EQ(s.pixel(8, 240), 6);
        EXPECT_EQ(s.pixel(7, 240), 0);
        EXPECT_EQ(colourAfter, 6);
    }
    // The escape-time form has no 0 at the origin.
    const auto plain = runOnPicture([](QuadraticView& view) { drawAxes(view, 6); }, "");
    EXPECT_EQ(pictureText(plain, 312, 248, 1, 6), "");
}

TEST(DrawScale, PresetAStepsOfThreeTenths) {
    const auto s = runOnPicture([](QuadraticView& view) { drawScale(view); }, "", QuadraticForm::escapeTime, 'a');
    const auto row = [](double y) { return common::worldToScreenY(-1.5, 1.5, y); };
    const auto column = [](double x) { return common::worldToScreenX(-1.5, 2.5, x); };
    // Horizontal lines -1.2, -0.9, ..., 1.2 (the last one lies within two
    // steps of the top); column 30 is crossed by no vertical line.
    std::vector<int> rows;
    for (int y = 0; y <= 479; ++y)
        if (s.pixel(30, y) == 7) rows.push_back(y);
    std::vector<int> expected;
    for (int k = 4; k >= -4; --k) expected.push_back(row(0.3 * k));
    EXPECT_EQ(rows, expected);
    // Vertical lines -1.2 .. 2.1, on row 300 (between two horizontal lines).
    std::vector<int> columns;
    for (int x = 0; x <= 639; ++x)
        if (s.pixel(x, 300) == 7) columns.push_back(x);
    std::vector<int> expectedColumns;
    for (int k = -4; k <= 7; ++k) expectedColumns.push_back(column(0.3 * k));
    EXPECT_EQ(columns, expectedColumns);
    // Labels on every third vertical line (k = 2, 5, 8, 11), at the top.
    const std::pair<double, const char*> labels[] = {
        {-0.9, "-0.9000000"}, {0.0, " 0.0000000"}, {0.9, " 0.9000000"}, {1.8, " 1.8000000"}};
    for (const auto& [u, text] : labels) EXPECT_EQ(pictureText(s, column(u) - 40, 8, 10, 7), text) << u;
    EXPECT_EQ(pictureText(s, 560, row(-1.2), 1, 7), "-");  // the horizontal lines' values at column 70
}

TEST(DrawScale, NoScaleForAReversedOrEmptyWindow) {
    const auto s = runOnPicture(
        [](QuadraticView& view) {
            setWindow(view, {0, 1, 1, 1});
            drawScale(view);
            setWindow(view, {0, 1, 2, 1});
            drawScale(view);
        },
        "");
    EXPECT_EQ(s.countPixels(-1), 0);
}

// The corner dialogue for a session that ends while it asks.
void askCorners(QuadraticView& view) {
    double r = 0;
    std::int16_t n = 0;
    enterWindowCorners(view, r, n);
}

// lo = (-1, 1), ru1 = 1: ru2 = 1 - 2 * 0.75 = -0.5.
const std::string kCorners = "-1\r1\rj1\r";
const std::string kAccept = "jj";
const std::string kRadiusCount = "2\r100\rj";

TEST(EnterWindowCorners, LowerRightCornerKeepsTheScreenShape) {
    const auto asking = runOnPicture(askCorners, kCorners, QuadraticForm::escapeTime, 'a');
    ASSERT_TRUE(asking.exhausted);
    EXPECT_EQ(textAt(asking, 1, kPromptRow, 56, 7), "Eckpunkt rechts unten:ru[1]= 1.0000000,ru[2]=-0.5000000");
    // The corner lines in colour 4: x = -1 and x = 1 vertical, y = 1 and -0.5 horizontal.
    EXPECT_EQ(asking.pixel(common::worldToScreenX(-1.5, 2.5, 1), 200), 4);
    EXPECT_EQ(asking.pixel(300, common::worldToScreenY(-1.5, 1.5, -0.5)), 4);

    double r = 0;
    std::int16_t numits = 0;
    common::WorldWindow window;
    common::UnitFrame frame;
    const auto done = runOnPicture(
        [&](QuadraticView& view) {
            enterWindowCorners(view, r, numits);
            window = view.window;
            frame = view.frame;
        },
        kCorners + kAccept + kRadiusCount, QuadraticForm::escapeTime, 'a');
    ASSERT_FALSE(done.exhausted);
    EXPECT_EQ(window.xmin, -1);
    EXPECT_EQ(window.xmax, 1);
    EXPECT_EQ(window.ymin, -0.5);
    EXPECT_EQ(window.ymax, 1);
    EXPECT_EQ(frame.x1s, common::unitFrameOf(window).x1s);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(numits, 100);
}

TEST(EnterWindowCorners, RefusalsSayWhyAndAskAgain) {
    struct Case {
        std::string keys;  // ending while the refused value is asked again
        std::string reason;
    };
    const Case cases[] = {
        {"-1\r1\rj-1\r", "Breite 0: ru[1] muss von lo[1] verschieden sein"},
        {kCorners + kAccept + "2e9\r", "Fluchtradius: höchstens 1000000000"},
        {kCorners + kAccept + "2\r32767\r", "Iterationszahl: ganze Zahl bis 32766"},
        {kCorners + kAccept + "2\rhundert\r", "Iterationszahl: ganze Zahl bis 32766"},
    };
    for (const Case& k : cases) {
        const auto s = runOnPicture(askCorners, k.keys, QuadraticForm::escapeTime, 'a');
        ASSERT_TRUE(s.exhausted) << k.keys;
        EXPECT_EQ(textAt(s, 1, kLastRow, 50, 7), k.reason) << k.keys;
    }
    // After the refusals the next entries are taken and the reason goes.
    double r = 0;
    std::int16_t numits = 0;
    common::WorldWindow window;
    const auto s = runOnPicture(
        [&](QuadraticView& view) {
            enterWindowCorners(view, r, numits);
            window = view.window;
        },
        "-1\r1\rj-1\r1\r" + kAccept + "2e9\r3\r32767\r32766\rj", QuadraticForm::escapeTime, 'a');
    ASSERT_FALSE(s.exhausted);
    EXPECT_EQ(window.xmax, 1);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(numits, 32766);
    EXPECT_EQ(textAt(s, 1, kLastRow, 50, 7), "");
}

TEST(EnterWindowCorners, RejectedCornersAreErasedAndAskedAgain) {
    // n at the first corner: its lines are drawn in colour 15 (over white).
    const auto s = runOnPicture(askCorners, "-1\r1\rn", QuadraticForm::escapeTime, 'a');
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.pixel(common::worldToScreenX(-1.5, 2.5, -1), 200), 15);
    EXPECT_EQ(textAt(s, 1, kPromptRow, 26, 7), "Eckpunkt links oben:lo[1]=");
}

TEST(EnterDetailRectangle, RejectedSidesStayGreyAndAreAskedAgain) {
    // n at the first pair: its lines are drawn again in the colour 7 (not
    // erased), and "Anfang = " is asked again.
    const auto s = runOnPicture(
        [](QuadraticView& view) {
            double left = 0, right = 0, bottom = 0, top = 0, r = 0;
            std::int16_t numits = 0;
            enterDetailRectangle(view, left, right, bottom, top, r, numits);
        },
        "-1\r1\rn", QuadraticForm::escapeTime, 'a');
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.pixel(common::worldToScreenX(-1.5, 2.5, -1), 200), 7);
    EXPECT_EQ(s.pixel(300, common::worldToScreenY(-1.5, 1.5, 1)), 7);
    EXPECT_EQ(textAt(s, 1, kPromptRow, 8, 7), "Anfang =");
}

TEST(EnterDetailRectangle, FourSidesThenRadiusAndCount) {
    double left = 0, right = 0, bottom = 0, top = 0, r = 0;
    std::int16_t numits = 0;
    const auto s =
        runOnPicture([&](QuadraticView& view) { enterDetailRectangle(view, left, right, bottom, top, r, numits); },
                     "-1\r1\rj0.5\r-0.5\rjj3\r50\r", QuadraticForm::escapeTime, 'a');
    ASSERT_FALSE(s.exhausted);
    EXPECT_EQ(left, -1);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(right, 0.5);
    EXPECT_EQ(bottom, -0.5);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(numits, 50);
    // The four lines stay as a grey frame.
    EXPECT_EQ(s.pixel(common::worldToScreenX(-1.5, 2.5, 0.5), 200), 7);
    EXPECT_EQ(s.pixel(300, common::worldToScreenY(-1.5, 1.5, 1)), 7);
    EXPECT_EQ(textAt(s, 1, kPromptRow, 56, 7), "Fluchtradius r = 3; maximale Iterationszahl numits = 50");
}

TEST(EnterJuliaConstant, OneRowHigherWithABlinkingCross) {
    Complex c;
    const auto asking = runOnPicture([&](QuadraticView& view) { enterJuliaConstant(view, c); }, "0.5\r0.25\r",
                                     QuadraticForm::escapeTime, 'a');
    ASSERT_TRUE(asking.exhausted);
    EXPECT_EQ(textAt(asking, 60, kUpperPromptRow, 17, 7), "akzeptabel? (j/n)");
    EXPECT_EQ(pictureText(asking, 8, kUpperPromptRow, 7, 7), "c[1] =");
    EXPECT_EQ(asking.virtualMs, 1200u);

    // n erases the cross (colour 15) and asks again; j takes the second c.
    const auto done = runOnPicture([&](QuadraticView& view) { enterJuliaConstant(view, c); },
                                   "0.5\r0.25\rn0.75\r0.1\rj", QuadraticForm::escapeTime, 'a');
    ASSERT_FALSE(done.exhausted);
    EXPECT_EQ(c, (Complex{0.75, 0.1}));
    EXPECT_EQ(done.pixel(common::worldToScreenX(-1.5, 2.5, 0.5) + 3, common::worldToScreenY(-1.5, 1.5, 0.25)), 15);
    EXPECT_EQ(done.countPixels(-1, 0, 479 - 24, 639, 479), 0);  // the band is cleared
}

}  // namespace
}  // namespace quadratic
