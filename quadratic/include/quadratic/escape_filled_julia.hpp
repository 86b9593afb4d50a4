// The filled Julia set of c in blue (colour 1), with its fixed points.
#pragma once

#include <cstdint>

#include "quadratic/complex.hpp"
#include "quadratic/escape_workers.hpp"
#include "quadratic/fixed_points.hpp"
#include "quadratic/picture_view.hpp"

namespace quadratic {

// The pixels of [-2, 2] x [-1.5, 1.5] (columns X(-2) .. X(2), rows Y(1.5)
// .. Y(-1.5)) whose start point does not escape are plotted in colour 1;
// escaping ones are left as they are.
// Escape-time form: first the window preset j and reportFixedPoints (crosses,
// axes, a key, the report), then the picture, then markFixedPoints.
// Inverse form: the caller has set the window and written the report (its
// points are passed in); the picture is counted with the inverse program's
// rule, then markFixedPoints (axes, crosses, "grid (j/n) ?", the grid with
// labels in colour 7, the bottom band cleared).
void drawFilledJulia(QuadraticView& view, double r, std::int16_t numits, const Complex& c, FixedPointSet& points,
                     EscapeWorkers& workers = escapeWorkers());

}  // namespace quadratic
