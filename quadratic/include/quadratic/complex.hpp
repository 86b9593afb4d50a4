// Complex numbers of the quadratic-map core and the step z -> z^2 - c.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quadratic {

// Stored as two 6-byte reals, re then im (12 bytes); held as doubles.
struct Complex {
    double re = 0;
    double im = 0;
    bool operator==(const Complex&) const = default;
};

inline Complex operator-(const Complex& a, const Complex& b) { return {a.re - b.re, a.im - b.im}; }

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

// |z|: the root of im^2 + re^2, exactly 0 when that sum is 0.
double modulus(const Complex& z);

// The root in the right half-plane (re >= 0) whose imaginary part has the
// sign of z.im; for z.im = 0 and z.re < 0 it is +i*sqrt(-z.re). Never takes
// the root of a negative number.
Complex principalSqrt(const Complex& z);

// The 12-byte record form: re then im as 6-byte reals. A part that cannot be
// stored ends the program with the overflow report naming the file.
inline constexpr std::size_t kComplexRecordSize = 12;
void putComplex(std::uint8_t* at, const Complex& z, const char* fileName);
Complex getComplex(const std::uint8_t* at);

}  // namespace quadratic
