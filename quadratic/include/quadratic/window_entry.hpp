// Entering a new window, a detail rectangle and the Julia constant while the
// Apfelmännchen is shown.
#pragma once

#include <cstdint>

#include "quadratic/complex.hpp"
#include "quadratic/picture_view.hpp"

namespace quadratic {

// Key f: the upper left corner lo, then ru1 (ru2 follows from the 4:3 shape),
// each confirmed, then the whole window, then r and numits. A zero width is
// refused where ru1 is typed. Sets the view's window (xmin lo1, xmax ru1,
// ymin ru2, ymax lo2) and its unit frame; the corner lines stay drawn.
void enterWindowCorners(QuadraticView& view, double& r, std::int16_t& numits);

// Key d: left and top, then right and bottom, each pair confirmed, then the
// rectangle, then r and numits (not confirmed). The rectangle is not tested
// for order; its four lines stay drawn in colour 7.
void enterDetailRectangle(QuadraticView& view, double& left, double& right, double& bottom, double& top, double& r,
                          std::int16_t& numits);

// Key j: the scale, then c[1] and c[2] one text row higher than the other
// entries, with a blinking cross, until accepted.
void enterJuliaConstant(QuadraticView& view, Complex& c);

}  // namespace quadratic
