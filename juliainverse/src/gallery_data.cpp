/*
 * Prints a console report on one gallery constant after another until the answer is n. Each pass
 * reads a number, computes the fixed points, the period-2 orbit and their multipliers, and prints
 * them through the small writers above the loop. It also overwrites state.orbitStart, so the last
 * constant shown decides the start that later pictures find.
 */
#include "juliainverse/gallery_data.hpp"

#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "quadratic/fixed_points.hpp"

namespace juliainverse {

namespace {

using platform::literals::operator""_cp;
using quadratic::Complex;

void writeNumber(double value) { platform::writeReal(value, 8, 5); }

// name = (re,im)
void writePoint(platform::ScreenText name, const Complex& z) {
    // The bracket stays open after the imaginary part; each caller closes it along with its own
    // text.
    platform::writeText(name);
    platform::writeText(" = (");
    writeNumber(z.re);
    platform::writeText(",");
    writeNumber(z.im);
}

void writeFixedPoint(platform::ScreenText name, const Complex& z, double multiplier) {
    writePoint(name, z);
    platform::writeText("); |f'(");
    platform::writeText(name);
    platform::writeText(")| = ");
    platform::writeReal(multiplier, 4, 2);
    // Tests the unrounded multiplier: 0.998 prints as 1.00 and is still marked, exactly 1 is not.
    if (multiplier < 1) platform::writeText("; attraktiv");
    platform::lineEnd();
}

}  // namespace

void showGalleryData(JuliaState& state) {
    std::int16_t nr = 1;
    char key = 0;
    do {
        platform::clearText();
        platform::lineEnd();
        platform::writeText(" Daten der Juliamenge nr. ");
        common::readIntInRange(2, nr, 1, kGallerySize);
        platform::lineEnd();
        platform::lineEnd();
        const Complex& c = state.galleryConstants[static_cast<std::size_t>(nr)];
        const quadratic::FixedPointSet points = quadratic::computeFixedPoints(c);
        const quadratic::Multipliers multipliers = quadratic::multipliersOf(points);
        // With f(z) = z^2 - c the fixed points sum to 1 and f'(z) = 2z, so if z1 has multiplier
        // 0.4, that of z2 is at least 1.6.
        state.orbitStart = multipliers.z1 > 1 ? points.z1 : points.z2;

        platform::writeText("c = (");
        writeNumber(c.re);
        platform::writeText(",");
        writeNumber(c.im);
        platform::writeText(")");
        platform::lineEnd();
        platform::lineEnd();
        common::writeLine("Fixpunkte:");
        writeFixedPoint("z1", points.z1, multipliers.z1);
        writeFixedPoint("z2", points.z2, multipliers.z2);
        platform::lineEnd();
        common::writeLine("Orbit mit Periode 2:");
        writePoint("z3", points.z3);
        // One value serves both points, because the derivative of f² at either is 4*z3*z4.
        platform::writeText("); |f²'(z3)| = |f²'(z4)| ="_cp);
        platform::writeReal(multipliers.period2, 4, 2);
        platform::lineEnd();
        writePoint("z4", points.z4);
        platform::writeText(")");
        if (multipliers.period2 < 1) platform::writeText("; attraktiv");
        platform::lineEnd();
        platform::lineEnd();
        common::writeLine(" Ausgabe weiterer Daten (j/n)?");
        key = common::readKeyFrom("jn");
        state.lastKey = key;
    } while (key != 'n');
}

}  // namespace juliainverse
