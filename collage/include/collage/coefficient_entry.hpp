// Maps of the user collage by their numbers: the coefficient entry ("e") in
// matrix, polar or complex form, and after the complex form the similarity
// dimension of the collage.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "affine/affine_map.hpp"
#include "collage/collage_state.hpp"

namespace collage {

// Polar form: column j of A is a[j] (cos phi[j], sin phi[j]); angles in
// degrees.
affine::Matrix2 polarMatrix(double a1, double phi1Degrees, double a2, double phi2Degrees);

// Complex form w(z) = c z + b with c = c1 + i c2: A = [c1, -c2; c2, c1]
// (the sign of c2 is flipped only when c2 is not 0, so no -0 appears).
affine::Matrix2 complexMatrix(double c1, double c2);

// "e": the entry mode m, p or k (kept as modeKey), then maps entered,
// reported and stored in userMaps[h] for h in lo..hi (hi at most 5) until
// the user has no further map. Returns modeKey.
char runCoefficientEntry(CollageState& state, int lo, int hi);

// The dimension of the collage from mapContractions[1..mapCount[5]]:
// written as " hat das Fraktal die Dimension " and the number, or a line
// saying which map's factor rules the solve out. Ends with a key wait
// (lastKey).
void runDimensionReport(CollageState& state);

// The text that replaces the number when the factors give no dimension
// (a factor 0 or not below 1); empty when they do.
std::optional<std::string> dimensionRefusal(std::span<const double> factors);

}  // namespace collage
