// The computations on a single affine map, in the order of operations the
// programs' displayed figures rest on.
#include "affine/affine_map.hpp"

#include <cmath>

namespace affine {

Vec2 applyMap(Matrix2 A, Vec2 b, Vec2 z) {
    return {(A.a11 * z.x + A.a12 * z.y) + b.x, (A.a21 * z.x + A.a22 * z.y) + b.y};
}

double determinant(Matrix2 A) { return A.a11 * A.a22 - A.a12 * A.a21; }

std::optional<Matrix2> invertMatrix(Matrix2 A) {
    const double d = determinant(A);
    if (d == 0 || std::isnan(d)) return std::nullopt;
    Matrix2 inverse;
    inverse.a11 = A.a22 / d;
    inverse.a22 = A.a11 / d;
    inverse.a12 = -A.a12 / d;
    inverse.a21 = -A.a21 / d;
    return inverse;
}

std::optional<Vec2> fixedPoint(Matrix2 A, Vec2 b) {
    const Matrix2 m{1 - A.a11, -A.a12, -A.a21, 1 - A.a22};
    const auto inverse = invertMatrix(m);
    if (!inverse) return std::nullopt;
    // M^-1 b, with the zero vector as translation.
    return applyMap(*inverse, Vec2{}, b);
}

double contractionFactor(Matrix2 A) {
    const double p = A.a11 * A.a11 + A.a21 * A.a21;
    const double q = A.a12 * A.a12 + A.a22 * A.a22;
    const double r = A.a11 * A.a12 + A.a21 * A.a22;
    const double lambda = ((p + q) + std::sqrt((p - q) * (p - q) + 4 * r * r)) / 2;
    return std::sqrt(lambda);
}

}  // namespace affine
