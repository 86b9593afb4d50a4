// Orbits z, f(z), f(f(z)), ... of f(z) = z^2 - c in the current picture:
// the start-point entry, the tracer with its period-point search, and the
// orbit of 0 over the parameter plane.
#pragma once

#include <cstdint>
#include <functional>

#include "quadratic/complex.hpp"
#include "quadratic/picture_view.hpp"

namespace quadratic {

// "Ausgabe eines Orbits?"; on yes the start z[1], z[2] with a blinking cross
// until accepted (escape-time form). Returns the answer.
bool enterOrbitStart(QuadraticView& view, Complex& z);

enum class OrbitEnd {
    leftScreen,  // "; Randüberschreitung"
    leftCircle,  // inverse form: |z| > 2, "; Fluchtkreisüberschreitung"
    stayed,      // ran to its last step; the period search followed
};

struct OrbitTrace {
    std::int32_t steps = 0;  // the step counter when the trace ended
    OrbitEnd end = OrbitEnd::stayed;
    int periodLength = 0;  // the length listed by the period search, 0 when none was
};

// Escape-time form: asks the number of visible initial steps and the cross
// colour, then steps with the e/o question; crosses up to the visible steps
// (and in single steps), crosses with a light-cyan centre for steps
// 10001..11000 and light-cyan pixels for 11001..12000, unless the orbit
// leaves the screen first.
// Inverse form: one e/o question, a cross at every step (colour 9 up to
// step 5000, 2 after), stops at step 5120, on leaving the screen or the
// circle of radius 2.
// An orbit that leaves ends with "n=" + steps + its message and a key;
// otherwise findPeriodPoints follows.
OrbitTrace traceOrbit(QuadraticView& view, const Complex& c, const Complex& start);

// The first i in 1..maxSteps with |f^i(z0) - z0| < 10^-5, 0 when there is
// none.
int firstReturnTime(const Complex& c, const Complex& z0, int maxSteps);

// The period search at the orbit point z: asks whether to show the period
// points; lists lengths up to 98 (inverse form: 100) point by point with a
// blinking cross, as often as asked; longer or no return within 1000 steps
// (inverse: 101) gives "unzureichende Konvergenz - Taste". Returns the
// length listed, 0 when none.
int findPeriodPoints(QuadraticView& view, const Complex& c, const Complex& z);

// Draws the picture under the zero orbit after the screen was cleared: the
// escape-time program loads its stored overview (which may set the window),
// the inverse program draws its parameter-plane overview. The grid follows.
using OrbitBackdrop = std::function<void(QuadraticView&)>;

// Menu letter o: preset a; repeated orbit passes of c typed over the
// backdrop, each the orbit of 0, until "neuer Orbit" is answered no. r and
// numits are passed through and not used by the orbit.
void zeroOrbit(QuadraticView& view, double r, std::int16_t numits, const OrbitBackdrop& drawBackdrop);

}  // namespace quadratic
