// A whole system of maps: its contraction factor and similarity dimension.
#pragma once

#include <optional>
#include <span>

#include "affine/affine_map.hpp"

namespace affine {

// The largest contraction factor of the maps (0 for none).
double collageContraction(std::span<const AffineMap> maps);

// Newton's method on sum s_k^D = 1, from D = 1, until a step is below eps
// or below 1e-12 of D (for factors just below 1, D is so large that no step
// reaches eps). When Newton's steps leave the range of the reals (factors
// close to 0) or do not settle within 100 steps, bisection to within eps/4
// (or 1e-12 of D) takes over; both are bounded by a step count, so the solve
// always ends at once. Needs every factor in (0, 1) and eps >= 0; otherwise
// the result is empty.
std::optional<double> similarityDimension(std::span<const double> factors, double eps);

}  // namespace affine
