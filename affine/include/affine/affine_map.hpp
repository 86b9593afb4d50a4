// Affine maps of the plane, z -> A z + b, and what the IFS programs compute
// from a single map.
#pragma once

#include <optional>

namespace affine {

struct Matrix2 {
    double a11 = 0, a12 = 0, a21 = 0, a22 = 0;  // row-major
};

struct Vec2 {
    double x = 0, y = 0;  // a point, or (b1, b2) of a translation
};

struct AffineMap {
    Matrix2 A;
    Vec2 b;
};

Vec2 applyMap(Matrix2 A, Vec2 b, Vec2 z);
double determinant(Matrix2 A);
// Empty when det(A) = 0.
std::optional<Matrix2> invertMatrix(Matrix2 A);
// The point with A z + b = z; empty when det(I - A) = 0.
std::optional<Vec2> fixedPoint(Matrix2 A, Vec2 b);
// The largest singular value of A ("Verkürzungsfaktor").
double contractionFactor(Matrix2 A);

}  // namespace affine
