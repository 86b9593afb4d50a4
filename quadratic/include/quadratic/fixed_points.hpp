// The fixed points and the period-2 orbit of z -> z^2 - c, whether they
// attract, and how they are shown: crosses and the report at the top of a
// picture.
#pragma once

#include <array>
#include <cstdint>

#include "quadratic/complex.hpp"
#include "quadratic/picture_view.hpp"

namespace quadratic {

// z1, z2: the fixed points (z^2 - z - c = 0); z3, z4: the period-2 orbit
// (z^2 + z + 1 - c = 0).
struct FixedPointSet {
    Complex z1, z2, z3, z4;
    // k = 1..4 in the order above (anything else gives z1).
    const Complex& point(int k) const;
};

FixedPointSet computeFixedPoints(const Complex& c);

// |f'(z1)| = 2|z1|, |f'(z2)| = 2|z2| and |(f o f)'(z3)| = 4|z3||z4|; each
// attracts when its value is below 1 (strictly).
struct Multipliers {
    double z1 = 0, z2 = 0, period2 = 0;
};
Multipliers multipliersOf(const FixedPointSet& points);

// What the inverse form of the report hands back: attractive[k - 1] for
// z1..z4 (z3 and z4 together), and the number 1..4 of the last attracting
// point, 0 when none. The escape-time form fills it the same way.
struct FixedPointReport {
    std::array<bool, 4> attractive{};
    std::int16_t lastAttractive = 0;
};
FixedPointReport attractivityOf(const FixedPointSet& points);

// Crosses at c (colour 7), z1 and z2 (colour 4), z3 and z4 (colour 2).
void crossFixedPoints(const QuadraticView& view, const Complex& c, const FixedPointSet& points);

// points := computeFixedPoints(c), then the report lines at the top of the
// picture.
// Escape-time form: crosses, the quadratic axes in colour 7, one key, then
// the band (0, 0)-(maxX, 8h) is cleared and c, r, numits, the points and
// their multipliers are written (colours 7, 4, 2; the drawing colour is
// left at 2).
// Inverse form: crosses, no axes and no key; only (0, 0)-(50, 8h) is
// cleared; its own texts (r and numits are not shown).
FixedPointReport reportFixedPoints(QuadraticView& view, const Complex& c, double r, std::int16_t numits,
                                   FixedPointSet& points);

// After a filled Julia picture: the axes (colour 7), the crosses again, the
// question "grid (j/n)?" at (w, maxY - 2h) in colour 7 and on j the grid.
// Escape-time form: the question stays on the screen. Inverse form: the
// question reads "grid (j/n) ?", and the bottom band is cleared at the end.
void markFixedPoints(QuadraticView& view, const Complex& c, const FixedPointSet& points);

}  // namespace quadratic
