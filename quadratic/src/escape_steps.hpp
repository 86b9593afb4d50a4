// The escape loop of one orbit of z -> z^2 - c, as the counting rule states
// it: the plain counts (escape_count.cpp) and the escape kernel's lanes
// without vector intrinsics both run this loop.
#pragma once

#include <cstdint>

#include "quadratic/complex.hpp"

namespace quadratic::detail {

// The start tested first (escape-time rule): count + 1; s := |z|^2; step;
// until s > r2 or count >= limit. The step first (inverse rule): count + 1;
// step; s := |z|^2; until s >= r2 or count >= limit. Returns the count.
template <bool kStepFirst>
std::int32_t escapeSteps(Complex z, const Complex& c, double r2, int limit) {
    if constexpr (kStepFirst) {
        int count = 0;
        double s = 0;
        do {
            ++count;
            stepQuadratic(z, c);
            s = z.re * z.re + z.im * z.im;
        } while (!(s >= r2 || count >= limit));
        return count;
    } else {
        int count = -1;
        double s = 0;
        do {
            ++count;
            s = z.re * z.re + z.im * z.im;
            stepQuadratic(z, c);
        } while (!(s > r2 || count >= limit));
        return count;
    }
}

}  // namespace quadratic::detail
