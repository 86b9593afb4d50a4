/*
 * Checks the functions for a single map against matrices whose results can be worked out by hand.
 * Singular matrices and maps without a unique fixed point must give an empty optional, and a fixed
 * point that is found must map onto itself.
 */
#include "affine/affine_map.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "affine/dimension.hpp"

namespace affine {
namespace {

const double kRoot3 = std::sqrt(3.0);

TEST(AffineMap, KochMapsAndTheRotation) {
    const Matrix2 scale{1.0 / 3, 0, 0, 1.0 / 3};
    EXPECT_NEAR(determinant(scale), 1.0 / 9, 1e-15);
    EXPECT_NEAR(contractionFactor(scale), 1.0 / 3, 1e-15);
    const auto origin = fixedPoint(scale, {0, 0});
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->x, 0);
    EXPECT_EQ(origin->y, 0);

    // A turn by 60 degrees scaled by 1/3: cos 60 / 3 = 1/6 and sin 60 / 3 = root 3 / 6. With b =
    // (1/3, 0), the point (1, 0) goes to (1/3 + 1/6, root 3 / 6).
    const Matrix2 rotation{1.0 / 6, -kRoot3 / 6, kRoot3 / 6, 1.0 / 6};
    const Vec2 image = applyMap(rotation, {1.0 / 3, 0}, {1, 0});
    EXPECT_NEAR(image.x, 0.5, 1e-15);
    EXPECT_NEAR(image.y, kRoot3 / 6, 1e-15);
    EXPECT_NEAR(contractionFactor(rotation), 1.0 / 3, 1e-15);
    EXPECT_NEAR(determinant(rotation), 1.0 / 9, 1e-15);
    // The fixed point is mapped onto itself.
    const auto zf = fixedPoint(rotation, {1.0 / 3, 0});
    ASSERT_TRUE(zf);
    const Vec2 back = applyMap(rotation, {1.0 / 3, 0}, *zf);
    EXPECT_NEAR(back.x, zf->x, 1e-15);
    EXPECT_NEAR(back.y, zf->y, 1e-15);
}

TEST(AffineMap, SingularMatricesAndMapsWithoutFixedPoint) {
    const Matrix2 stem{0, 0, 0, 0.16};
    EXPECT_EQ(determinant(stem), 0);
    EXPECT_NEAR(contractionFactor(stem), 0.16, 1e-15);
    EXPECT_FALSE(invertMatrix(stem));
    // A singular A can still have a fixed point, since I - A is what gets inverted: here diag(1,
    // 0.84), so y = 0.3 / 0.84.
    const auto zf = fixedPoint(stem, {0.5, 0.3});
    ASSERT_TRUE(zf);
    EXPECT_DOUBLE_EQ(zf->x, 0.5);
    EXPECT_DOUBLE_EQ(zf->y, 0.3 / 0.84);

    EXPECT_FALSE(fixedPoint({1, 0, 0, 1}, {0.2, 0}));    // a translation
    EXPECT_FALSE(fixedPoint({1, 0, 0, 0.5}, {0, 0.1}));  // eigenvalue 1
    EXPECT_FALSE(invertMatrix({1, 2, 2, 4}));
}

TEST(AffineMap, InverseAndTheFormulaForTheFactor) {
    const auto inverse = invertMatrix({2, 1, 1, 1});
    ASSERT_TRUE(inverse);
    EXPECT_DOUBLE_EQ(inverse->a11, 1);
    EXPECT_DOUBLE_EQ(inverse->a12, -1);
    EXPECT_DOUBLE_EQ(inverse->a21, -1);
    EXPECT_DOUBLE_EQ(inverse->a22, 2);
    // The largest singular value, not the largest entry.
    EXPECT_NEAR(contractionFactor({-0.468, 0.02, -0.113, 0.015}), 0.482, 5e-4);
    EXPECT_NEAR(contractionFactor({0, -0.5, 0.5, 0}), 0.5, 1e-15);
    // p = 25, q = 0 and r = 0 give lambda = (25 + 25) / 2 = 25 and the factor 5, above the largest
    // entry 4.
    EXPECT_NEAR(contractionFactor({3, 0, 4, 0}), 5, 1e-14);
}

}  // namespace
}  // namespace affine
