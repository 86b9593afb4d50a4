// The polar and complex forms of a matrix, and when the dimension solve
// cannot be offered.
#include <cmath>
#include <numbers>

#include "collage/coefficient_entry.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace collage {

using namespace platform::literals;

// Each length and angle pair fills one column: a1 = 2 with 90 degrees gives the first column (0,
// 2), up to rounding.
affine::Matrix2 polarMatrix(double a1, double phi1Degrees, double a2, double phi2Degrees) {
    const double phi1 = phi1Degrees * std::numbers::pi / 180.0;
    const double phi2 = phi2Degrees * std::numbers::pi / 180.0;
    return {a1 * std::cos(phi1), a2 * std::cos(phi2), a1 * std::sin(phi1), a2 * std::sin(phi2)};
}

// The test keeps a c2 of plain zero from turning into minus zero when it is negated.
affine::Matrix2 complexMatrix(double c1, double c2) { return {c1, c2 != 0 ? -c2 : c2, c2, c1}; }

// Stops at the first unsuitable factor, counted from 1 in the message; an empty span gives no
// refusal.
std::optional<std::string> dimensionRefusal(std::span<const double> factors) {
    for (std::size_t k = 0; k < factors.size(); ++k) {
        const double s = factors[k];
        // Written as a positive test so that NaN, which fails both comparisons, is refused too.
        if (s > 0 && s < 1) continue;
        return " Keine Dimension: Abbildung "_cp + platform::formatInt(static_cast<long>(k + 1), 0) +
               " hat s = " + platform::formatFixed(s, 5, 3) + ", nötig ist 0 < s < 1."_cp;
    }
    return std::nullopt;
}

}  // namespace collage
