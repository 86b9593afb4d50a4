// Orbit start, the orbit tracer with its period search, and the zero orbit.
#include "quadratic/orbit.hpp"

#include <string>

#include "common/console_dialogue.hpp"
#include "common/real48.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace quadratic {

using platform::literals::operator""_cp;

namespace {

std::string fixed(double value, int width, int decimals) { return platform::formatFixed(value, width, decimals); }

// The limits of the two tracers.
constexpr std::int32_t kLimit = 10000;  // escape-time: first marked step of the late orbit
// An orbit that stays on the screen gets centred crosses at steps 10001 to 11000 and single pixels
// at steps 11001 to 12000.
constexpr std::int32_t kFirstPhaseEnd = kLimit + 1000;
constexpr std::int32_t kSecondPhaseEnd = kLimit + 2000;
constexpr std::int32_t kInverseLastStep = 5120;
constexpr std::int32_t kInverseColourChange = 5000;  // crosses in colour 9 up to here, 2 after
constexpr int kPointColour = 11;

// "n=" + steps + the message, then a key.
void reportEnd(QuadraticView& view, std::int32_t steps, std::string_view message) {
    const PictureLayout l = pictureLayout();
    clearWideBottomBand();
    drawText(view, "n=" + platform::formatInt(steps, 0) + std::string(message), l.w, l.promptRow(),
             common::kTextColour);
    (void)platform::readAnyKey();
}

// The escape-time tracer: visible steps and cross colour, the e/o mode,
// then the late orbit as centred crosses and points.
OrbitTrace traceEscapeTime(QuadraticView& view, const Complex& c, const Complex& start) {
    // After the dialogue two loops share z, i and off, the second going on from the step where the
    // first ended. Both test the position after drawing, so the step that leaves the screen is
    // counted in i.
    const PictureLayout l = pictureLayout();
    const int y = l.promptRow();
    clearWideBottomBand();
    platform::setColour(common::kTextColour);
    drawText(view, "Anzahl der unverdeckten Anfangs-Schritte:", l.w, y, common::kTextColour);
    const auto visibleSteps =
        static_cast<std::int32_t>(readIntegerInPicture(view, 0, 32767, "Schrittzahl: ganze Zahl von 0 bis 32767"));
    common::clearBox(42 * l.w, y, l.maxX, l.maxY);
    drawNumber(view, visibleSteps, 5, 0, 42 * l.w, y, common::kTextColour);
    (void)platform::readAnyKey();
    clearBottomBand();
    // Starting in e makes the first step draw its cross and ask. After an o the question is not
    // put again in this trace.
    char mode = 'e';
    drawText(view, "Kreuzfarbe:", l.w, y, common::kTextColour);
    const auto crossColour = static_cast<int>(readIntegerInPicture(view, 0, 15, "Farbe: ganze Zahl von 0 bis 15"));
    common::clearBox(13 * l.w, y, l.maxX, l.maxY);
    drawNumber(view, crossColour, 2, 0, 13 * l.w, y, common::kTextColour);

    Complex z = start;
    std::int32_t i = 0;
    bool off = false;
    do {
        ++i;
        stepQuadratic(z, c);
        const common::ScreenPoint p = worldToScreenPoint(view, z);
        // The comparison is strict: with visibleSteps 5 and the mode at o, steps 1 to 4 get this
        // cross and step 5 does not. In mode e the number does not matter.
        if (i < visibleSteps || mode == 'e') common::drawCross(p.x, p.y, crossColour);
        if (i > kLimit) common::drawCentredCross(p.x, p.y, crossColour, kPointColour);
        if (mode == 'e') {
            clearBottomBand();
            drawText(view, "Einzelschritt oder Orbit (e/o) ?", l.w, y, common::kTextColour);
            mode = common::readKeyFrom("eo");
        }
        off = l.offScreen(p);
    } while (i != kFirstPhaseEnd && !off);
    do {
        ++i;
        stepQuadratic(z, c);
        const common::ScreenPoint p = worldToScreenPoint(view, z);
        if (i > kLimit) platform::putPixel(p.x, p.y, kPointColour);
        off = l.offScreen(p);
    } while (i != kSecondPhaseEnd && !off);

    // The period is searched only for an orbit still on the screen, and from the late z: after
    // 12000 steps an orbit drawn to an attracting cycle is normally close to it, which the return
    // test in firstReturnTime relies on. Otherwise periodLength stays 0.
    OrbitTrace trace{i, off ? OrbitEnd::leftScreen : OrbitEnd::stayed, 0};
    if (off)
        reportEnd(view, i, "; Randüberschreitung"_cp);
    else
        trace.periodLength = findPeriodPoints(view, c, z);
    return trace;
}

// The inverse program's tracer: one e/o question, a cross at every step.
OrbitTrace traceInverse(QuadraticView& view, const Complex& c, const Complex& start) {
    const PictureLayout l = pictureLayout();
    clearBottomBand();
    drawText(view, "Einzelschritt oder Orbit (e/o) ?", l.w, l.promptRow(), common::kTextColour);
    char mode = common::readKeyFrom("eo");
    Complex z = start;
    std::int32_t i = 0;
    bool outsideCircle = false;
    bool off = false;
    do {
        ++i;
        stepQuadratic(z, c);
        const common::ScreenPoint p = worldToScreenPoint(view, z);
        common::drawCross(p.x, p.y, i <= kInverseColourChange ? 9 : 2);
        // The radius is fixed at 2 and the test is strict, so a point with modulus exactly 2 is
        // still inside: with c = 2 and start 0 the orbit runs -2, 2, 2 and does not leave.
        outsideCircle = modulus(z) > 2;
        off = l.offScreen(p);
        // Asked after the cross is drawn, so mode e waits at each step; an o lets the rest run
        // through without a stop.
        if (mode == 'e') mode = common::readKeyFrom("eo");  // the question stays from above
    } while (i != kInverseLastStep && !off && !outsideCircle);

    // The screen is looked at first, so a step that leaves both screen and circle is reported as
    // leftScreen. Only an orbit that took all 5120 steps inside both goes on to the period search.
    if (off) {
        reportEnd(view, i, "; Randüberschreitung"_cp);
        return {i, OrbitEnd::leftScreen, 0};
    }
    if (outsideCircle) {
        reportEnd(view, i, "; Fluchtkreisüberschreitung"_cp);
        return {i, OrbitEnd::leftCircle, 0};
    }
    return {i, OrbitEnd::stayed, findPeriodPoints(view, c, z)};
}

}  // namespace

// Returns false with z untouched when no orbit is wanted. Otherwise z is overwritten at each
// attempt until one is accepted, so it holds the accepted start whenever the result is true.
bool enterOrbitStart(QuadraticView& view, Complex& z) {
    const PictureLayout l = pictureLayout();
    const int y = l.promptRow();
    platform::setColour(common::kTextColour);
    const bool wanted = askYesNo(view, "Ausgabe eines Orbits?");
    clearBottomBand();
    if (!wanted) return false;
    for (;;) {
        drawText(view, "Orbit-Anfang z:", l.w, y, common::kTextColour);
        drawText(view, "z[1] =", 16 * l.w, y, common::kTextColour);
        z.re = readRealInPicture(view, platform::PointAxis::x);
        drawNumber(view, z.re, 4, 2, 23 * l.w, y, common::kTextColour);
        drawText(view, ", z[2] = ", 27 * l.w, y, common::kTextColour);
        z.im = readRealInPicture(view, platform::PointAxis::y);
        drawNumber(view, z.im, 4, 2, 36 * l.w, y, common::kTextColour);
        drawText(view, "akzeptabel?", 60 * l.w, y, common::kTextColour);
        blinkCrossAtPoint(view, z, 14, 9);
        const char key = common::readKeyFrom("jn");
        clearBottomBand();
        if (key == 'j') {
            drawText(view, "z=(" + fixed(z.re, 4, 2) + ";" + fixed(z.im, 4, 2) + ")", l.w, y, common::kTextColour);
            return true;
        }
        crossAtPoint(view, z, 1);
    }
}

// traceInverse stops at the circle or the screen edge and takes at most 5120 steps;
// traceEscapeTime knows no circle and takes at most 12000.
OrbitTrace traceOrbit(QuadraticView& view, const Complex& c, const Complex& start) {
    return view.profile().tracesToTheCircle ? traceInverse(view, c, start) : traceEscapeTime(view, c, start);
}

// Returns the first step that comes back to within the distance of z0, or 0 if none up to maxSteps
// does. With c = 1 and z0 = 0 the orbit runs -1, 0, so the answer is 2. The test knows only
// nearness: an orbit still creeping towards a fixed point by less than 10^-5 a step gives 1, so z0
// should already lie in the settled part of the orbit.
int firstReturnTime(const Complex& c, const Complex& z0, int maxSteps) {
    static const double kReturnDistance = common::roundToReal48(0.00001);  // the stored real nearest 10^-5
    Complex z = z0;
    for (int i = 1; i <= maxSteps; ++i) {
        stepQuadratic(z, c);
        if (modulus(z - z0) < kReturnDistance) return i;
    }
    return 0;
}

// Returns the length of the period listed, or 0 when the user declines or the length is above
// longestListedPeriod.
int findPeriodPoints(QuadraticView& view, const Complex& c, const Complex& z) {
    const PictureLayout l = pictureLayout();
    const int y = l.promptRow();
    const int searchSteps = view.profile().periodSearchSteps;
    const int longestListed = view.profile().longestListedPeriod;

    clearWideBottomBand();
    drawText(view, "Ausgabe der approximativen Perioden-Punkte (j/n) ?", 30 * l.w, y, common::kTextColour);
    const char wanted = common::readKeyFrom("jn");
    clearWideBottomBand();
    if (wanted == 'n') return 0;

    const int found = firstReturnTime(c, z, searchSteps);
    // Without a return the full search length stands in for the period, so the comparison below
    // decides that case too: with searchSteps above longestListed, the convergence message
    // appears.
    const int length = found == 0 ? searchSteps : found;
    int listed = 0;
    if (length <= longestListed) {
        listed = length;
        drawText(view, "Periodenlänge: "_cp + platform::formatInt(length, 0) + "; <Taste>", l.w, l.maxY - 3 * l.h,
                 common::kTextColour);
        do {
            // Each round starts again from z, so a repetition shows the same points. Point k is z
            // after k steps; when a period was found, the last one lies within 10^-5 of z.
            Complex point = z;
            for (int k = 1; k <= length; ++k) {
                stepQuadratic(point, c);
                clearBottomBand();
                drawText(view, "i = ", l.w, y, common::kTextColour);
                drawNumber(view, k, 3, 0, 4 * l.w, y, common::kTextColour);
                drawText(view, "z = (", 8 * l.w, y, common::kTextColour);
                drawNumber(view, point.re, 8, 5, 13 * l.w, y, common::kTextColour);
                drawText(view, ",", 21 * l.w, y, common::kTextColour);
                drawNumber(view, point.im, 8, 5, 22 * l.w, y, common::kTextColour);
                drawText(view, ")", 30 * l.w, y, common::kTextColour);
                blinkCrossAtPoint(view, point, 3, 12);
                (void)platform::readAnyKey(platform::KeyPrompt::shown);
            }
            drawText(view, "Nochmals Ausgabe der Perioden-Punkte (j/n) ?", 35 * l.w, y, common::kTextColour);
        } while (common::readKeyFrom("jn") == 'j');
    } else {
        drawText(view, "unzureichende Konvergenz - Taste", l.w, l.maxY - 3 * l.h, common::kTextColour);
        (void)platform::readAnyKey(platform::KeyPrompt::shown);
    }
    clearWideBottomBand();
    return listed;
}

void zeroOrbit(QuadraticView& view, double r, std::int16_t numits, const OrbitBackdrop& drawBackdrop) {
    (void)r;
    (void)numits;
    const PictureLayout l = pictureLayout();
    const int y = l.promptRow();
    const FormProfile& form = view.profile();
    // The preset is applied once, before the loop, so later rounds keep the window the view has by
    // then, including one brought by a backdrop.
    applyWindowPreset(view, 'a');
    platform::setBackgroundColour(15);
    Complex c;
    const Complex zeroStart;
    do {
        platform::clearGraphics();
        if (drawBackdrop) drawBackdrop(view);
        setWindow(view, view.window);  // a loaded backdrop may bring its own window
        if (form.zeroOrbitClearsCorner) common::clearBox(0, 0, 15 * l.w, 2 * l.h);
        drawGrid(view);
        // Left only with an accepted c; a refused one is asked for again over the same backdrop
        // and grid.
        for (;;) {
            clearWideBottomBand();
            drawText(view, "w=z²-c;"_cp, l.w, y, common::kTextColour);
            drawText(view, "c[1] = ", 10 * l.w, y, common::kTextColour);
            c.re = readRealInPicture(view, platform::PointAxis::x);
            drawNumber(view, c.re, 4, 2, 16 * l.w, y, common::kTextColour);
            drawText(view, form.zeroOrbitSecondField, 20 * l.w, y, common::kTextColour);
            c.im = readRealInPicture(view, platform::PointAxis::y);
            drawNumber(view, c.im, 4, 2, 29 * l.w, y, common::kTextColour);
            drawText(view, "akzeptabel (j/n) ?", 60 * l.w, y, common::kTextColour);
            blinkCrossAtPoint(view, c, form.zeroOrbitBlinkA, form.zeroOrbitBlinkB);
            const char key = common::readKeyFrom("jn");
            clearWideBottomBand();
            if (key != 'j') continue;
            // The echo during entry shows two decimals, this line six, so the value that is traced
            // can be read more exactly here.
            const std::string accepted = "c=(" + fixed(c.re, 8, 6) + ";" + fixed(c.im, 8, 6) + ")";
            if (form.zeroOrbitAcceptedInFont) {
                platform::setColour(common::kTextColour);
                platform::outTextXY(l.w, y, accepted);
            } else {
                drawText(view, accepted, l.w, y, common::kTextColour);
            }
            break;
        }
        // The tracer shows its messages on the screen itself, so its result is dropped here.
        traceOrbit(view, c, zeroStart);
        platform::setColour(common::kTextColour);
    } while (askYesNo(view, "neuer Orbit"));
}

}  // namespace quadratic
