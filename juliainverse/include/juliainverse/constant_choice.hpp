// Choosing the constant c over the parameter overview, marking c and its
// special points, and the start point of an orbit.
#pragma once

#include "juliainverse/julia_state.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/fixed_points.hpp"

namespace juliainverse {

// Over the overview: letters k, i and u type c[1] and c[2]; the others (g,
// v) take a gallery number 1..16. A cross marks c until the answer j; on n
// it is erased and the constant is asked again.
void chooseJuliaConstant(JuliaState& state, quadratic::Complex& c, char letter);

// points := the fixed points and the period-2 orbit of c; crosses at c
// (colour 7), z1 and z2 (colour 4), z3 and z4 (colour 2).
void drawSpecialPointCrosses(JuliaState& state, const quadratic::Complex& c, quadratic::FixedPointSet& points);

// After "Ausgabe eines Orbits": clears the bottom band; on a yes the start
// z[1], z[2] with a blinking cross until accepted, then "z=(..;..)".
void askOrbitStart(JuliaState& state, quadratic::Complex& z, bool answer);

}  // namespace juliainverse
