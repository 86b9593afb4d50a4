// Choosing the constant c of a Julia picture on the stored overview (grid,
// kiss point or typed c), and the gallery of sixteen built-in constants
// (menu letter g) with its filled Julia sets and orbits.
#pragma once

#include "escapetime/escapetime_state.hpp"
#include "quadratic/complex.hpp"

namespace escapetime {

// The point of the main cardioid of z^2 - c whose fixed point has the
// multiplier e^(i phi), phi = 2 pi l / k: where the l/k bulb touches it.
// k must not be 0.
quadratic::Complex kissPoint(long l, long k);

// Menu letters j and m: the overview, then "grid, kuss, weiter (g/k/w)?"
// until c is taken from a kiss point or typed and accepted.
void chooseJuliaConstant(EscapeTimeState& state, quadratic::Complex& c);

// Menu letter g: the overview (stored, or explored and perhaps stored), the
// sixteen constants marked and numbered, the choice of one, then its filled
// Julia set and orbits until the user declines. juliaConstant is unchanged.
void juliaGallery(EscapeTimeState& state, bool retrieve, bool store);

}  // namespace escapetime
