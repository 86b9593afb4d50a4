// A whole system of maps: its contraction factor and similarity dimension.
#pragma once

#include <span>

#include "affine/affine_map.hpp"

namespace affine {

// The largest contraction factor of the maps (0 for none).
double collageContraction(std::span<const AffineMap> maps);

// Newton's method on sum s_k^D = 1, from D = 1, until a step is below eps.
// Needs every factor in (0, 1); otherwise, or if the iteration does not
// settle within 10000 steps, the result is empty.
std::optional<double> similarityDimension(std::span<const double> factors, double eps);

}  // namespace affine
