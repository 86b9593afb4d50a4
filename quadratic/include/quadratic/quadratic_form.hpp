// The two programs built on the quadratic core, escapetime and juliainverse,
// draw the same pictures and ask the same questions with small differences
// (blink period, report layout, tracer limits, axis labels, grid label
// colour, the counting rule of the Julia plane, ...). Each form has one
// profile that says all of them; the shared functions read the profile of
// the view's form and never test the form themselves.
#pragma once

#include <optional>

#include "platform/screen_text.hpp"

namespace quadratic {

enum class QuadraticForm {
    escapeTime,  // the escape-time program
    inverse,     // the inverse-iteration program
};

// The texts and layout of the fixed-point report.
struct FixedPointReportForm {
    platform::ScreenText cOpen, cClose;
    platform::ScreenText z1Tail, z2Tail, period2Tail;
    platform::ScreenText z1Word, z2Word;
    int multiplierWidth, multiplierDecimals;
    std::optional<int> clearRight;  // the right edge of the cleared band; none: the screen's
    bool showsRAndNumits;           // "r=…;" and "n=…" beside c
    bool overAxes;                  // the axes first, then a key, then the report
};

struct FormProfile {
    // Escape counts in the Julia plane (the parameter plane always counts
    // from the start): the step before the test, the circle itself outside,
    // at most max(numits, 1), escaped below numits. Otherwise the start is
    // tested first, at most max(numits + 1, 0), escaped up to numits.
    bool stepBeforeTest;

    int blinkHalfPeriodMs;  // blinkCrossAtPoint: each colour this long
    bool offersPresetF;     // the window preset 'f'

    // The j/n questions of the picture: in the text colour (else the colour
    // set at the call) and the band cleared once answered (else left standing).
    bool questionsInTextColour;
    bool clearsAnsweredQuestion;
    platform::ScreenText gridQuestion;

    // The axes: the ticks at 2 and -1 one unit step from the unit marks
    // (else at the world points), the labels below the axis with a 0 at the
    // origin (else above it).
    bool axisTicksByUnitSteps;
    bool axisLabelsBelow;
    int gridLabelColour;

    FixedPointReportForm report;
    // The filled Julia set in preset j after the fixed-point report (else in
    // the window as it is, without the report).
    bool filledJuliaAfterReport;

    // Orbits: the tracer that stops at the escape circle (one e/o question,
    // a cross at every step) instead of the one with visible steps, cross
    // colour and a late orbit; the period search.
    bool tracesToTheCircle;
    int periodSearchSteps;
    int longestListedPeriod;

    // The zero orbit: the corner (0, 0)-(15w, 2h) cleared over a backdrop,
    // the text before the second field, the blink colours of c, and the
    // accepted c in the graphics font (else as picture text).
    bool zeroOrbitClearsCorner;
    platform::ScreenText zeroOrbitSecondField;
    int zeroOrbitBlinkA, zeroOrbitBlinkB;
    bool zeroOrbitAcceptedInFont;
};

// clang-format off
inline constexpr FormProfile kEscapeTimeProfile{
    .stepBeforeTest = false,
    .blinkHalfPeriodMs = 600,
    .offersPresetF = true,
    .questionsInTextColour = false,
    .clearsAnsweredQuestion = false,
    .gridQuestion = "grid (j/n)?",
    .axisTicksByUnitSteps = false,
    .axisLabelsBelow = false,
    .gridLabelColour = 3,
    .report = {.cOpen = "c=(", .cClose = ");",
               .z1Tail = "); abs f'(z1)=", .z2Tail = "); abs f'(z2)=",
               .period2Tail = "); abs f\xFD'(z3)=abs f\xFD'(z4) =",
               .z1Word = " attraktiv", .z2Word = "attraktiv",
               .multiplierWidth = 6, .multiplierDecimals = 4,
               .clearRight = std::nullopt, .showsRAndNumits = true, .overAxes = true},
    .filledJuliaAfterReport = true,
    .tracesToTheCircle = false,
    .periodSearchSteps = 1000,
    .longestListedPeriod = 98,
    .zeroOrbitClearsCorner = true,
    .zeroOrbitSecondField = "; cl[2] = ",
    .zeroOrbitBlinkA = 3, .zeroOrbitBlinkB = 12,
    .zeroOrbitAcceptedInFont = false,
};

inline constexpr FormProfile kInverseProfile{
    .stepBeforeTest = true,
    .blinkHalfPeriodMs = 200,
    .offersPresetF = false,
    .questionsInTextColour = true,
    .clearsAnsweredQuestion = true,
    .gridQuestion = "grid (j/n) ?",
    .axisTicksByUnitSteps = true,
    .axisLabelsBelow = true,
    .gridLabelColour = 7,
    .report = {.cOpen = "c = (", .cClose = ")",
               .z1Tail = "); abs f'(z1) = ", .z2Tail = "); abs f'(z2) = ",
               .period2Tail = "); abs f\xFD'(z3)=abs f\xFD'(z4)=",
               .z1Word = " attraktiv", .z2Word = "attrakiv",
               .multiplierWidth = 3, .multiplierDecimals = 1,
               .clearRight = 50, .showsRAndNumits = false, .overAxes = false},
    .filledJuliaAfterReport = false,
    .tracesToTheCircle = true,
    .periodSearchSteps = 101,
    .longestListedPeriod = 100,
    .zeroOrbitClearsCorner = false,
    .zeroOrbitSecondField = "; c[2] = ",
    .zeroOrbitBlinkA = 14, .zeroOrbitBlinkB = 7,
    .zeroOrbitAcceptedInFont = true,
};
// clang-format on

constexpr const FormProfile& profileOf(QuadraticForm form) {
    return form == QuadraticForm::inverse ? kInverseProfile : kEscapeTimeProfile;
}

}  // namespace quadratic
