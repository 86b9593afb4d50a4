// Axes, the coordinate grid of the c-plane and the decimal scale drawn over
// a quadratic picture, in the view's window and unit frame.
#pragma once

#include "quadratic/picture_view.hpp"

namespace quadratic {

// The x and y axes, unit marks, marks at 2 and -1 and their labels 1, 1, 2,
// -1 in the colour; the drawing colour is left at the colour. Inverse form:
// the marks for 2 and -1 at 2*x1s - x0s and 2*x0s - x1s, the labels below
// the x axis, and an extra 0 at the origin.
void drawAxes(QuadraticView& view, int colour);

// Lines every 0.1 over [-1, 2] x [0, 1] in colour 3, labelled every 0.5 on
// x and every 0.1 on y (labels in colour 3; colour 7 in the inverse form);
// the drawing colour is left at 1.
void drawGrid(QuadraticView& view);

// Decimal scale lines over the window (colour 7) with their values, the
// step a multiple of the largest power of ten below 1 that the window height
// spans more than ten times; the drawing colour is left at 1.
void drawScale(QuadraticView& view);

}  // namespace quadratic
