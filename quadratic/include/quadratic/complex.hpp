// Complex numbers of the quadratic-map core and the step z -> z^2 - c.
#pragma once

namespace quadratic {

// Stored as two 6-byte reals, re then im (12 bytes); held as doubles.
struct Complex {
    double re = 0;
    double im = 0;
    bool operator==(const Complex&) const = default;
};

// z := z^2 - c, in this order: y^2, then x^2, then x^2 - y^2, then minus
// c.re; the imaginary part (2x)y - c.im. Both parts of z are read first.
inline void stepQuadratic(Complex& z, const Complex& c) {
    const double x = z.re;
    const double y = z.im;
    const double y2 = y * y;
    const double x2 = x * x;
    z.re = (x2 - y2) - c.re;
    z.im = (2.0 * x) * y - c.im;
}

}  // namespace quadratic
