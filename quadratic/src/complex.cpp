#include "quadratic/complex.hpp"

#include <algorithm>
#include <cmath>

#include "common/record_file.hpp"

namespace quadratic {

double modulus(const Complex& z) {
    const double s = z.im * z.im + z.re * z.re;
    return s == 0 ? 0 : std::sqrt(s);
}

Complex principalSqrt(const Complex& z) {
    const double x = z.re;
    const double y = z.im;
    // m = sqrt(x^2 + y^2); hypot only where the squares could overflow or
    // vanish (it is several times slower, and the preimage pictures take
    // millions of roots).
    const double larger = std::max(std::abs(x), std::abs(y));
    const double m = larger < 1e150 && larger > 1e-150 ? std::sqrt(x * x + y * y) : std::hypot(x, y);
    const double a = m + x;
    const double b = m + (-x);
    Complex root;
    root.re = a > 0 ? std::sqrt(a / 2) : 0;
    root.im = b > 0 ? std::sqrt(b / 2) : 0;
    if (y < 0) root.im = -root.im;
    return root;
}

void putComplex(std::uint8_t* at, const Complex& z, const char* fileName) {
    common::putReal(at, z.re, fileName);
    common::putReal(at + 6, z.im, fileName);
}

Complex getComplex(const std::uint8_t* at) { return {common::getReal(at), common::getReal(at + 6)}; }

}  // namespace quadratic
