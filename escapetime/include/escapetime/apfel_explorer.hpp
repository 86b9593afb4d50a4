// The Apfelmännchen: the parameter-plane picture of z -> z^2 - c with its
// in-picture menu (details, a new window, the colour switch, storing, the
// Verhulst picture of the real iteration, the axes, the filled Julia set of
// a typed c).
#pragma once

#include <cstdint>

#include "escapetime/escapetime_state.hpp"
#include "quadratic/complex.hpp"

namespace escapetime {

// The world rectangle a drawing computes (it may be smaller than the window).
struct DetailRect {
    double left = 0, right = 0, bottom = 0, top = 0;
};

// The rectangle of the first drawing, and the one after key a.
inline constexpr DetailRect kStartRectangle{-1.5, 2.4, 0.0, 1.5};
inline constexpr DetailRect kPresetRectangle{-1.0, 2.0, 0.0, 1.5};

struct ApfelStyle {
    bool mirrorHalf = true;   // only the upper half is computed; each pixel also at its mirror image
    bool colourMode = false;  // escape-time colours; otherwise only the points that stay, in blue
    bool detail = false;      // only the rectangle is cleared before drawing
};

// The pixels of one drawing in the current window (clamped to the margins,
// the rectangle or the whole screen cleared first), column by column from
// the left, each band of columns shown as soon as it is computed.
void plotApfel(EscapeTimeState& state, const DetailRect& rect, double r, std::int16_t numits, const ApfelStyle& style);

// plotApfel, then the status line (statusColour: 15 in colour mode, else 7)
// and one key.
void drawApfel(EscapeTimeState& state, const DetailRect& rect, double r, std::int16_t numits, const ApfelStyle& style);

// Menu letter a (and the overview of the gallery): preset a, the start
// drawing, then the in-picture menu until m. colourMode is the caller's
// variable and key c toggles it; r and numits of the state change with d
// and f. Leaves preset a and background 15; returns the window the picture
// left on the screen was drawn in (the one to store with it).
common::WorldWindow apfelExplorer(EscapeTimeState& state, bool& colourMode);

// Key v: over the upper half of the picture, the last 120 of 5120 iterates
// of x -> x^2 - c from 0 for every column with c in -0.25..2, at height -x/2.
void drawVerhulst(EscapeTimeState& state);

// Key j: c typed over the scale, then the filled Julia set of c, each time
// with an orbit if wanted, until " Neuer Orbit" is answered n. Leaves
// preset j.
void juliaFromApfel(EscapeTimeState& state, double r, std::int16_t numits, quadratic::Complex& c);

}  // namespace escapetime
