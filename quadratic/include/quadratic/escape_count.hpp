// Escape counting for z -> z^2 - c, one point at a time: the pixel-to-world
// conversion and the two counts (parameter plane and dynamic plane). These
// are the plain loops; escape_kernel.hpp computes whole pictures with the
// same results, pixel for pixel.
#pragma once

#include <cstdint>

#include "common/screen.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/picture_view.hpp"
#include "quadratic/quadratic_form.hpp"

namespace quadratic {

// The world point of pixel (i, j) in the window:
//   re = (xmax - xmin) * i / maxX + xmin
//   im = (ymax - ymin) * (maxY - j) / maxY + ymin
// in this order (multiply, divide, add). Column 0 is xmin, row 0 is ymax.
Complex pixelToWorld(const common::WorldWindow& window, const common::ScreenMetrics& metrics, int i, int j);
// The same with the program's screen metrics.
Complex pixelToWorld(const common::WorldWindow& window, int i, int j);

// The two coordinates on their own; pixelToWorld is made of these.
double columnToWorld(const common::WorldWindow& window, int maxX, int i);
double rowToWorld(const common::WorldWindow& window, int maxY, int j);

struct EscapeCount {
    int count = 0;  // 0 .. numits + 1; held wider than 16 bits so numits 32767 works too
    bool escaped = false;
    bool operator==(const EscapeCount&) const = default;
};

// Whether a count means "escaped" for the form's counting rule: count <=
// numits when the start is tested first, count < numits with the step
// before the test.
inline bool escapedAt(QuadraticForm form, std::int16_t numits, int count) {
    return profileOf(form).stepBeforeTest ? count < numits : count <= numits;
}

// Parameter plane: z_0 = 0, the point is c. The count is the smallest k >= 0
// with |z_k|^2 > r^2 (strictly), at most numits + 1; escaped when the count
// is <= numits. numits <= 0 never reports an escape; r = 0 gives count 1 for
// every c != 0.
EscapeCount escapeCountParameter(double r, std::int16_t numits, const Complex& c);

// Dynamic plane: z_0 is the given start, c is fixed.
// Escape-time form: as above from z_0, so a start outside the circle gives
// count 0 (escaped when numits >= 0).
// Inverse form: the step comes before the test and the circle counts as
// outside: the smallest k >= 1 with |z_k|^2 >= r^2, at most max(numits, 1);
// escaped when the count is < numits.
EscapeCount escapeCountJulia(double r, std::int16_t numits, const Complex& z, const Complex& c,
                             QuadraticForm form = QuadraticForm::escapeTime);

}  // namespace quadratic
