// The orbit tracer in both forms, the period search, the start-point entry
// and the zero orbit, driven by key scripts over a picture.
#include <gtest/gtest.h>

#include <string>

#include "common/screen.hpp"
#include "picture_checks.hpp"
#include "platform/device.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "quadratic/orbit.hpp"

namespace quadratic {
namespace {

using quadratic_tests::kLastRow;
using quadratic_tests::kPromptRow;
using quadratic_tests::kUpperPromptRow;
using quadratic_tests::runOnPicture;
using quadratic_tests::textAt;

// Preset j: the pixel of a real world point on the x axis (row 240).
int columnJ(double x) { return common::worldToScreenX(-2.4, 2.4, x); }
constexpr int kAxisRow = 240;

// Visible steps 0, the pause key, cross colour 4, then o at the first
// single-step question.
const std::string kWholeOrbit = "0\rx4\ro";

struct Traced {
    fractal_testing::Session session;
    OrbitTrace trace;
};

Traced trace(const Complex& c, const std::string& keys, QuadraticForm form = QuadraticForm::escapeTime,
             char preset = 'j') {
    OrbitTrace result;
    auto s = runOnPicture([&](QuadraticView& view) { result = traceOrbit(view, c, {0, 0}); }, keys, form, preset);
    return {std::move(s), result};
}

TEST(TraceOrbit, EndMessagesOfBothForms) {
    struct Case {
        QuadraticForm form;
        Complex c;
        std::string keys;
        std::int32_t steps;
        OrbitEnd end;
        std::string message;
    };
    const Case cases[] = {
        // -3 lies left of the window; the second phase takes one more step.
        {QuadraticForm::escapeTime, {3, 0}, kWholeOrbit + "x", 2, OrbitEnd::leftScreen, "n=2; Randüberschreitung"},
        // Off the screen and outside the circle: the screen message wins.
        {QuadraticForm::inverse, {3, 0}, "ox", 1, OrbitEnd::leftScreen, "n=1; Randüberschreitung"},
        // -2.2 is on the screen but outside the circle of radius 2.
        {QuadraticForm::inverse, {2.2, 0}, "ox", 1, OrbitEnd::leftCircle, "n=1; Fluchtkreisüberschreitung"},
    };
    for (const Case& k : cases) {
        const Traced t = trace(k.c, k.keys, k.form);
        ASSERT_FALSE(t.session.exhausted) << k.message;
        EXPECT_EQ(t.trace.steps, k.steps) << k.message;
        EXPECT_EQ(t.trace.end, k.end) << k.message;
        EXPECT_EQ(textAt(t.session, 1, kPromptRow, 40, 7), k.message);
    }
    // The inverse form marks even the step that leaves the circle (at
    // -2.2, still inside the window), in colour 9.
    const Traced inside = trace({2.2, 0}, "ox", QuadraticForm::inverse);
    EXPECT_EQ(inside.session.pixel(columnJ(-2.2), kAxisRow - 2), 9);
}

TEST(TraceOrbit, VisibleInitialStepsThenTheLateOrbit) {
    // c = 0.5: 0 -> -0.5 -> -0.25 -> -0.4375 -> ... -> -0.36603 (attracting).
    // With n visible steps, steps 1..n-1 get crosses; o hides the rest
    // until step 10001, whose crosses have a light-cyan centre.
    struct Case {
        std::string visible;
        bool step2, step3;
    };
    const Case cases[] = {{"0", false, false}, {"3", true, false}, {"4", true, true}};
    for (const Case& k : cases) {
        const Traced t = trace({0.5, 0}, k.visible + "\rx4\ron");
        ASSERT_FALSE(t.session.exhausted) << k.visible;
        EXPECT_EQ(t.trace.end, OrbitEnd::stayed);
        EXPECT_EQ(t.trace.steps, 12000);
        const auto& s = t.session;
        EXPECT_EQ(s.pixel(columnJ(-0.5), kAxisRow - 2), 4) << k.visible;  // step 1 always
        EXPECT_EQ(s.pixel(columnJ(-0.25), kAxisRow - 2), k.step2 ? 4 : 0) << k.visible;
        EXPECT_EQ(s.pixel(columnJ(-0.4375), kAxisRow - 2), k.step3 ? 4 : 0) << k.visible;
        const int limit = columnJ(-0.3660254);
        EXPECT_EQ(s.pixel(limit, kAxisRow), 11);
        EXPECT_EQ(s.pixel(limit, kAxisRow - 3), 4);
    }
}

TEST(TraceOrbit, SingleStepsAskAfterEveryStep) {
    // e, e, then o: three questions, then the whole orbit.
    const Traced t = trace({0.5, 0}, "0\rx4\reeon");
    ASSERT_FALSE(t.session.exhausted);
    EXPECT_EQ(t.session.pixel(columnJ(-0.4375), kAxisRow - 2), 4);  // step 3, shown in single steps
    const Traced asking = trace({0.5, 0}, "0\rx4\ree");
    ASSERT_TRUE(asking.session.exhausted);
    EXPECT_EQ(textAt(asking.session, 1, kPromptRow, 33, 7), "Einzelschritt oder Orbit (e/o) ?");
}

TEST(TraceOrbit, PeriodPointsAreListedOneByOne) {
    // c = 1: 0, -1, 0, -1, ...; the search starts at step 12000 (z = 0).
    const std::string period = kWholeOrbit + "j";
    const Traced first = trace({1, 0}, period);
    ASSERT_TRUE(first.session.exhausted);  // blinking at the first point
    EXPECT_EQ(textAt(first.session, 1, kUpperPromptRow, 30, 7), "Periodenlänge: 2; <Taste>");
    EXPECT_EQ(textAt(first.session, 1, kPromptRow, 31, 7), "i =  1 z = (-1.00000, 0.00000)");
    EXPECT_EQ(first.session.virtualMs, 1200u);
    const Traced second = trace({1, 0}, period + "x");
    EXPECT_EQ(textAt(second.session, 1, kPromptRow, 31, 7), "i =  2 z = ( 0.00000, 0.00000)");
    // Once more (j), then n: the run ends with the bands cleared.
    const Traced done = trace({1, 0}, period + "xxjxxn");
    ASSERT_FALSE(done.session.exhausted);
    EXPECT_EQ(done.trace.periodLength, 2);
    EXPECT_EQ(done.session.countPixels(-1, 0, 479 - 24, 639, 479), 0);

    const Traced fixedPoint = trace({0.5, 0}, kWholeOrbit + "j");
    EXPECT_EQ(textAt(fixedPoint.session, 1, kUpperPromptRow, 30, 7), "Periodenlänge: 1; <Taste>");
    EXPECT_EQ(textAt(fixedPoint.session, 1, kPromptRow, 31, 7), "i =  1 z = (-0.36603, 0.00000)");
}

TEST(FindPeriodPoints, LengthsAndConvergenceLimits) {
    // x^2 - 2 is chaotic on [-2, 2]: no return within 1000 steps.
    EXPECT_EQ(firstReturnTime({2, 0}, {0.1, 0}, 1000), 0);
    // 1.7549 lies next to the superattracting 3-cycle of z^2 - c.
    Complex z{0, 0};
    for (int i = 0; i < 3000; ++i) stepQuadratic(z, {1.7549, 0});
    EXPECT_EQ(firstReturnTime({1.7549, 0}, z, 1000), 3);
    // A return counts within 10^-5, not more: next to the superattracting
    // fixed point 0 of z^2, f(z0) is about |z0| from z0, and no later point
    // comes closer.
    EXPECT_EQ(firstReturnTime({0, 0}, {9e-6, 0}, 1000), 1);
    EXPECT_EQ(firstReturnTime({0, 0}, {0, 1.1e-5}, 1000), 0);
    EXPECT_EQ(firstReturnTime({0, 0}, {5e-5, 0}, 1000), 0);
    EXPECT_EQ(firstReturnTime({0, 0}, {-9.9e-5, 0}, 1000), 0);
    // The centres of the bulbs 1/98 and 1/99 at the cusp of the cardioid:
    // 0 lies on a superattracting cycle of length 98 and 99 (every other
    // point of it at least 0.25 from 0), the longest listed and the first
    // that is not.
    const Complex c98{-0.2510253198479012, -6.241981270885566e-05};
    const Complex c99{-0.2510047550081186, -6.054853986422619e-05};
    EXPECT_EQ(firstReturnTime(c98, {0, 0}, 1000), 98);
    EXPECT_EQ(firstReturnTime(c99, {0, 0}, 1000), 99);

    struct Case {
        QuadraticForm form;
        Complex c, z;
        std::string keys;
        std::string text;
        int listed;
    };
    const Case cases[] = {
        {QuadraticForm::escapeTime, {2, 0}, {0.1, 0}, "j", "unzureichende Konvergenz - Taste", 0},
        {QuadraticForm::inverse, {2, 0}, {0.1, 0}, "j", "unzureichende Konvergenz - Taste", 0},
        {QuadraticForm::escapeTime, {1.7549, 0}, z, "j", "Periodenlänge: 3; <Taste>", 3},
        {QuadraticForm::inverse, {1.7549, 0}, z, "j", "Periodenlänge: 3; <Taste>", 3},
        {QuadraticForm::escapeTime, c98, {0, 0}, "j", "Periodenlänge: 98; <Taste>", 98},
        {QuadraticForm::escapeTime, c99, {0, 0}, "j", "unzureichende Konvergenz - Taste", 0},
        // The inverse form lists lengths up to 100.
        {QuadraticForm::inverse, c99, {0, 0}, "j", "Periodenlänge: 99; <Taste>", 99},
    };
    for (const Case& k : cases) {
        int listed = -1;
        const auto s =
            runOnPicture([&](QuadraticView& view) { listed = findPeriodPoints(view, k.c, k.z); }, k.keys, k.form);
        EXPECT_TRUE(s.exhausted);  // waiting for the key (or blinking)
        EXPECT_EQ(textAt(s, 1, kUpperPromptRow, 33, 7), k.text);
        EXPECT_EQ(listed, -1);
        const auto done = runOnPicture([&](QuadraticView& view) { listed = findPeriodPoints(view, k.c, k.z); },
                                       k.keys + std::string(static_cast<std::size_t>(k.listed) + 1, 'x') + "n", k.form);
        EXPECT_FALSE(done.exhausted);
        EXPECT_EQ(listed, k.listed);
    }
    // n at the question lists nothing.
    int listed = -1;
    runOnPicture([&](QuadraticView& view) { listed = findPeriodPoints(view, {1, 0}, {0, 0}); }, "n");
    EXPECT_EQ(listed, 0);
}

TEST(TraceOrbit, InverseFormCrossesEveryStepUpTo5120) {
    // c = 1, whole orbit, no period points: 5120 steps; the late crosses
    // at 0 and -1 are green (after step 5000).
    const Traced t = trace({1, 0}, "on", QuadraticForm::inverse);
    ASSERT_FALSE(t.session.exhausted);
    EXPECT_EQ(t.trace.steps, 5120);
    EXPECT_EQ(t.trace.end, OrbitEnd::stayed);
    EXPECT_EQ(t.session.pixel(columnJ(-1), kAxisRow - 3), 2);
    EXPECT_EQ(t.session.pixel(columnJ(0), kAxisRow - 3), 2);
    // Single steps wait for a key after every step, without a new question.
    const Traced steps = trace({1, 0}, "eeeon", QuadraticForm::inverse);
    EXPECT_FALSE(steps.session.exhausted);
    EXPECT_EQ(steps.trace.steps, 5120);
    const Traced period = trace({1, 0}, "ojxxn", QuadraticForm::inverse);
    EXPECT_EQ(period.trace.periodLength, 2);
}

TEST(TraceOrbit, RefusedStepCountAndColourSayWhyAndAskAgain) {
    struct Case {
        std::string keys;
        std::string refusal;
    };
    const Case cases[] = {
        {"abc\r", "Schrittzahl: ganze Zahl von 0 bis 32767"},   {"-1\r", "Schrittzahl: ganze Zahl von 0 bis 32767"},
        {"40000\r", "Schrittzahl: ganze Zahl von 0 bis 32767"}, {"5\rx16\r", "Farbe: ganze Zahl von 0 bis 15"},
        {"5\rx\r", "Farbe: ganze Zahl von 0 bis 15"},
    };
    for (const Case& k : cases) {
        const Traced t = trace({0.5, 0}, k.keys);
        ASSERT_TRUE(t.session.exhausted) << k.keys;
        EXPECT_EQ(textAt(t.session, 1, kLastRow, 45, 7), k.refusal) << k.keys;
    }
    // Accepted after a refusal: the reason goes, the value is shown.
    const Traced t = trace({0.5, 0}, "abc\r12\r");
    EXPECT_EQ(textAt(t.session, 1, kLastRow, 45, 7), "");
    EXPECT_EQ(textAt(t.session, 42, kPromptRow, 5, 7), "   12");
}

TEST(EnterOrbitStart, AcceptedStartAndRetry) {
    Complex z;
    bool wanted = false;
    const auto accepted =
        runOnPicture([&](QuadraticView& view) { wanted = enterOrbitStart(view, z); }, "j0.5\r-0.25\rj");
    ASSERT_FALSE(accepted.exhausted);
    EXPECT_TRUE(wanted);
    EXPECT_EQ(z, (Complex{0.5, -0.25}));
    EXPECT_EQ(textAt(accepted, 1, kPromptRow, 20, 7), "z=(0.50;-0.25)");
    EXPECT_EQ(accepted.virtualMs, 1200u);  // one blink of 600 + 600 ms

    // n: the cross stays in colour 1 and the start is asked again.
    const auto retry = runOnPicture([&](QuadraticView& view) { wanted = enterOrbitStart(view, z); }, "j1\r1\rn");
    ASSERT_TRUE(retry.exhausted);
    EXPECT_EQ(retry.pixel(columnJ(1), common::worldToScreenY(-1.8, 1.8, 1) - 3), 1);

    const auto no = runOnPicture([&](QuadraticView& view) { wanted = enterOrbitStart(view, z); }, "n");
    EXPECT_FALSE(wanted);
    EXPECT_EQ(no.countPixels(-1), 0);  // the question is cleared
}

TEST(EnterOrbitStart, TypedTextGoesToTheInputBandNotThePicture) {
    Complex z;
    const auto before = runOnPicture([&](QuadraticView& view) { enterOrbitStart(view, z); }, "j");
    const auto typing = runOnPicture([&](QuadraticView& view) { enterOrbitStart(view, z); }, "j-1.5");
    ASSERT_TRUE(typing.exhausted);
    EXPECT_TRUE(typing.device->lineEdit.active);
    EXPECT_EQ(typing.device->lineEdit.text, "-1.5");
    EXPECT_EQ(typing.device->frame.pixels, before.device->frame.pixels);
}

TEST(BlinkCrossAtPoint, PeriodAndLastColourOfBothForms) {
    struct Case {
        QuadraticForm form;
        std::uint64_t ms;
    };
    for (const Case& k : {Case{QuadraticForm::escapeTime, 1200}, Case{QuadraticForm::inverse, 400}}) {
        char key = 0;
        const auto s = runOnPicture(
            [&](QuadraticView& view) {
                blinkCrossAtPoint(view, {1, 1}, 14, 9);
                key = platform::readKey();
            },
            "x", k.form);
        EXPECT_EQ(s.virtualMs, k.ms);
        const int x = columnJ(1);
        const int y = common::worldToScreenY(-1.8, 1.8, 1);
        EXPECT_EQ(s.pixel(x, y), 9);
        EXPECT_EQ(s.pixel(x + 3, y), 9);
        EXPECT_EQ(key, 'x');  // the key is left for the caller
    }
}

TEST(ZeroOrbit, OrbitOfZeroOverTheBackdrop) {
    struct Case {
        QuadraticForm form;
        std::string prompt;
        std::uint64_t ms;
        int crossColour;  // the blinking cross is left in this colour
    };
    const Case cases[] = {
        {QuadraticForm::escapeTime, "w=z²-c;  c[1] =2.40; cl[2] =0.00", 1200, 12},
        {QuadraticForm::inverse, "w=z²-c;  c[1] =2.40; c[2] = 0.00", 400, 7},
    };
    for (const Case& k : cases) {
        int backdrops = 0;
        const OrbitBackdrop backdrop = [&](QuadraticView&) {
            ++backdrops;
            platform::putPixel(10, 5, 5);  // under the cleared name box of the stored picture
            platform::putPixel(300, 300, 5);
        };
        const auto asking =
            runOnPicture([&](QuadraticView& view) { zeroOrbit(view, 2, 100, backdrop); }, "2.4\r0\r", k.form, 'b');
        ASSERT_TRUE(asking.exhausted);
        EXPECT_EQ(textAt(asking, 1, kPromptRow, 34, 7), k.prompt);
        EXPECT_EQ(asking.virtualMs, k.ms);
        // The backdrop, the name box cleared over it (escape-time form), the grid.
        EXPECT_EQ(asking.pixel(300, 300), 5);
        EXPECT_EQ(asking.pixel(10, 5), k.form == QuadraticForm::escapeTime ? 0 : 5);
        EXPECT_EQ(asking.pixel(common::worldToScreenX(-1.5, 2.5, 0.5), common::worldToScreenY(-1.5, 1.5, 0.55)), 3);
        EXPECT_EQ(asking.pixel(common::worldToScreenX(-1.5, 2.5, 2.4), 237), k.crossColour);

        // Accepted; the orbit of 0 leaves at step 2 (escape-time: the second
        // phase) or 1 (inverse); then "neuer Orbit": j draws the backdrop
        // again.
        const std::string trace = k.form == QuadraticForm::escapeTime ? kWholeOrbit + "x" : "ox";
        backdrops = 0;
        const auto done = runOnPicture([&](QuadraticView& view) { zeroOrbit(view, 2, 100, backdrop); },
                                       "3\r0\rj" + trace + "j2.6\r0\rj" + trace + "n", k.form, 'b');
        ASSERT_FALSE(done.exhausted);
        EXPECT_EQ(backdrops, 2);
        // The question ends at column 80; the inverse form clears it after the answer.
        EXPECT_EQ(textAt(done, 61, kPromptRow, 19, 7),
                  k.form == QuadraticForm::escapeTime ? "neuer Orbit (j/n) ?" : "");
    }
}

}  // namespace
}  // namespace quadratic
