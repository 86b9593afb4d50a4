// The fixed points and the period-2 orbit of z -> z^2 - c and their report.
#include "quadratic/fixed_points.hpp"

#include <string>

#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "quadratic/coordinate_marks.hpp"

namespace quadratic {

// An index other than 2, 3 or 4 gives z1 without any report, so callers must keep k within 1 to 4.
// The reference points into this set and lives no longer than it.
const Complex& FixedPointSet::point(int k) const {
    switch (k) {
        case 2: return z2;
        case 3: return z3;
        case 4: return z4;
        default: return z1;
    }
}

// The fixed points solve z^2 - z - c = 0, hence (1 ± sqrt(4c + 1)) / 2. Dividing that factor out
// of the equation for two steps leaves z^2 + z + 1 - c = 0, hence (-1 ± sqrt(4c - 3)) / 2 for the
// orbit. With c = 1, z1 is about 1.618, z2 about -0.618, z3 = 0 and z4 = -1. At c = 0.75 the
// second root is 0, and z2, z3 and z4 meet at -0.5.
FixedPointSet computeFixedPoints(const Complex& c) {
    FixedPointSet p;
    const Complex s = principalSqrt({4 * c.re + 1, 4 * c.im});
    p.z1 = {(1 + s.re) / 2, s.im / 2};
    p.z2 = {(1 - s.re) / 2, -s.im / 2};
    const Complex t = principalSqrt({4 * c.re - 3, 4 * c.im});
    p.z3 = {(-1 + t.re) / 2, t.im / 2};
    p.z4 = {(-1 - t.re) / 2, -t.im / 2};
    return p;
}

Multipliers multipliersOf(const FixedPointSet& points) {
    return {2 * modulus(points.z1), 2 * modulus(points.z2), 4 * modulus(points.z3) * modulus(points.z4)};
}

FixedPointReport attractivityOf(const FixedPointSet& points) {
    // A fixed point or orbit attracts where the modulus of its multiplier is below 1.
    const auto attracts = [](double multiplier) { return multiplier < 1; };
    const Multipliers m = multipliersOf(points);
    FixedPointReport report;
    // z3 and z4 lie on one orbit and share its multiplier, so the last two entries are always
    // equal.
    report.attractive = {attracts(m.z1), attracts(m.z2), attracts(m.period2), attracts(m.period2)};
    // Later hits overwrite earlier ones, so the highest attracting number stays: with c = 1 only
    // the orbit attracts and the result is 4, never 3.
    for (int k = 1; k <= 4; ++k)
        if (report.attractive[static_cast<std::size_t>(k - 1)]) report.lastAttractive = static_cast<std::int16_t>(k);
    return report;
}

void crossFixedPoints(const QuadraticView& view, const Complex& c, const FixedPointSet& points) {
    crossAtPoint(view, c, common::kTextColour);
    crossAtPoint(view, points.z1, 4);
    crossAtPoint(view, points.z2, 4);
    crossAtPoint(view, points.z3, 2);
    crossAtPoint(view, points.z4, 2);
}

namespace {

std::string fixed(double value, int width, int decimals) { return platform::formatFixed(value, width, decimals); }

// The bracket stays open: the z4 line closes it itself, the other lines append a tail from the
// form and then the multiplier.
std::string pointText(const char* name, const Complex& z) {
    return std::string(name) + "=(" + fixed(z.re, 7, 4) + "," + fixed(z.im, 7, 4);
}

void writeReport(QuadraticView& view, const Complex& c, double r, std::int16_t numits, const FixedPointSet& points,
                 const FixedPointReport& report) {
    const common::ScreenMetrics& m = common::screenMetrics();
    const int w = m.charWidth;
    const int h = m.charHeight;
    const FixedPointReportForm& t = view.profile().report;
    const Multipliers mult = multipliersOf(points);
    const auto multiplier = [&](double value) { return fixed(value, t.multiplierWidth, t.multiplierDecimals); };

    // The report fills text rows 1 to 7, inside the 8 rows cleared here; a form without its own
    // right edge clears up to maxX.
    common::clearBox(0, 0, t.clearRight.value_or(m.maxX), 8 * h);
    platform::setColour(common::kTextColour);
    drawText(view,
             std::string(t.cOpen.bytes()) + fixed(c.re, 7, 4) + "," + fixed(c.im, 7, 4) + std::string(t.cClose.bytes()),
             10 * w, h, common::kTextColour);
    if (t.showsRAndNumits) {
        drawText(view, "r=" + fixed(r, 3, 1) + ";", 40 * w, h, common::kTextColour);
        drawText(view, "n=" + platform::formatInt(numits, 0), 50 * w, h, common::kTextColour);
    }
    platform::setColour(4);
    drawText(view, "Fixpunkte:", 10 * w, 2 * h, 4);
    drawText(view, pointText("z1", points.z1) + std::string(t.z1Tail.bytes()) + multiplier(mult.z1), 10 * w, 3 * h, 4);
    if (report.attractive[0]) drawText(view, t.z1Word, 55 * w, 3 * h, 4);
    drawText(view, pointText("z2", points.z2) + std::string(t.z2Tail.bytes()) + multiplier(mult.z2), 10 * w, 4 * h, 4);
    if (report.attractive[1]) drawText(view, t.z2Word, 55 * w, 4 * h, 4);
    platform::setColour(2);
    drawText(view, "Orbit mit Periode 2:", 10 * w, 5 * h, 2);
    drawText(view, pointText("z3", points.z3) + std::string(t.period2Tail.bytes()) + multiplier(mult.period2), 10 * w,
             6 * h, 2);
    drawText(view, pointText("z4", points.z4) + ")", 10 * w, 7 * h, 2);
    if (report.attractive[2]) drawText(view, "attraktiv", 45 * w, 7 * h, 2);
}

}  // namespace

FixedPointReport reportFixedPoints(QuadraticView& view, const Complex& c, double r, std::int16_t numits,
                                   FixedPointSet& points) {
    points = computeFixedPoints(c);
    crossFixedPoints(view, c, points);
    // In such a form the crosses and axes stay in view until a key is pressed, before writeReport
    // clears the top rows.
    if (view.profile().report.overAxes) {
        drawAxes(view, common::kTextColour);
        (void)platform::readAnyKey();
    }
    const FixedPointReport report = attractivityOf(points);
    writeReport(view, c, r, numits, points, report);
    return report;
}

void markFixedPoints(QuadraticView& view, const Complex& c, const FixedPointSet& points) {
    const common::ScreenMetrics& m = common::screenMetrics();
    drawAxes(view, common::kTextColour);
    crossFixedPoints(view, c, points);
    const FormProfile& form = view.profile();
    drawText(view, form.gridQuestion, m.charWidth, m.maxY - 2 * m.charHeight, common::kTextColour);
    if (common::readKeyFrom("jn") == 'j') drawGrid(view);
    if (form.clearsAnsweredQuestion) clearBottomBand();
}

}  // namespace quadratic
