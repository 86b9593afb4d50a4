// Complex arithmetic, the record form of a complex number and the gallery
// constants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "common/real48.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/gallery_constants.hpp"

namespace quadratic {
namespace {

TEST(Complex, PrincipalSqrtBranches) {
    const double r2 = std::sqrt(2.0);
    struct Case {
        Complex z, root;
    };
    // Each root squares back to its z: (1 - 2i)^2 = 1 - 4 - 4i = -3 - 4i.
    const Case cases[] = {
        {{-4, 0}, {0, 2}},     // negative real axis: +i*sqrt(4)
        {{-4, -0.0}, {0, 2}},  // a negative zero is no lower half-plane
        {{0, -4}, {r2, -r2}},  // lower half-plane: imaginary part negative
        {{0, 4}, {r2, r2}},   {{4, 0}, {2, 0}}, {{0, 0}, {0, 0}}, {{-3, -4}, {1, -2}}, {{3, 4}, {2, 1}},
    };
    for (const Case& c : cases) {
        const Complex root = principalSqrt(c.z);
        EXPECT_NEAR(root.re, c.root.re, 1e-15) << c.z.re << ", " << c.z.im;
        EXPECT_NEAR(root.im, c.root.im, 1e-15) << c.z.re << ", " << c.z.im;
        // EXPECT_NEAR accepts -0.0 for 0, so the sign bit of the real part is tested separately.
        EXPECT_FALSE(std::signbit(root.re)) << c.z.re << ", " << c.z.im;
    }
}

TEST(Complex, PrincipalSqrtSquaresBackWithoutOverflowOrNaN) {
    // Squaring 1e300 directly would overflow a double, while the root itself is only about 1e150
    // and its square fits again.
    for (const Complex z : {Complex{1e300, 1e300}, Complex{-1e300, 1e-300}, Complex{-1e-300, -1e300}}) {
        const Complex root = principalSqrt(z);
        ASSERT_TRUE(std::isfinite(root.re) && std::isfinite(root.im));
        const double size = std::hypot(z.re, z.im);
        // (a + bi)^2 has the parts a^2 - b^2 and 2ab. The tolerance scales with the modulus of z,
        // because a part of 1e-300 beside one of 1e300 is lost in rounding.
        EXPECT_NEAR(root.re * root.re - root.im * root.im, z.re, 1e-12 * size);
        EXPECT_NEAR(2 * root.re * root.im, z.im, 1e-12 * size);
    }
    const Complex nan = principalSqrt({std::nan(""), 1});
    EXPECT_EQ(nan.re, 0);  // no root of a NaN is taken: a defined result
}

TEST(Complex, StepAndModulus) {
    Complex z{1, 1};
    // The step is z^2 - c: (1 + i)^2 = 2i, and then (2i)^2 - (1 - i) = -5 + i.
    stepQuadratic(z, {0, 0});
    EXPECT_EQ(z, (Complex{0, 2}));
    stepQuadratic(z, {1, -1});
    EXPECT_EQ(z, (Complex{-5, 1}));
    EXPECT_EQ(modulus({3, -4}), 5);
    EXPECT_EQ(modulus({0, 0}), 0);
    // -0.0 compares equal to 0, so only the sign bit shows that the modulus is a positive zero.
    EXPECT_FALSE(std::signbit(modulus({-0.0, -0.0})));
}

TEST(Complex, RecordIsTwoStoredRealsReThenIm) {
    const Complex z{-0.31, 0.6557};
    std::uint8_t record[kComplexRecordSize] = {};
    putComplex(record, z, "test");
    const auto re = common::tryEncodeReal48(z.re);
    const auto im = common::tryEncodeReal48(z.im);
    // Both encodings are optional and must hold a value before the loop dereferences them.
    ASSERT_TRUE(re && im);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(record[i], re->bytes[i]) << i;
        EXPECT_EQ(record[6 + i], im->bytes[i]) << i;
    }
    const Complex back = getComplex(record);
    // The record keeps the Real48 rounding of each part, so that is what comes back, not
    // necessarily the original double.
    EXPECT_EQ(back.re, common::roundToReal48(z.re));
    EXPECT_EQ(back.im, common::roundToReal48(z.im));
}

TEST(GalleryConstants, StoredValuesOfTheDecimals) {
    const double decimals[16][2] = {
        {-0.31, 0.04},
        {0.11, 0.6557},
        {0.12, 0.74},
        {-0.3, 0.55},
        {0.194, 0.6557},
        {0.74543, 0.11301},
        {1.25, 0},
        {0.481762, -0.531657},
        {0.39054, -0.58679},
        {0.15652, -1.03225},
        {-0.11031, -0.67037},
        {-0.27334, 0.00742},
        {0, 0.5},
        {1, 0.1},
        {1.15, 0.25},
        {1.3, 0.05},
    };
    for (int nr = 1; nr <= 16; ++nr) {
        // Constants are numbered from 1, the rows of the table from 0.
        const Complex& c = galleryConstant(nr);
        const auto* d = decimals[nr - 1];
        // Each is a stored real (storing it again changes nothing) within
        // eleven significant digits of its decimal.
        std::uint8_t record[kComplexRecordSize] = {};
        putComplex(record, c, "test");
        EXPECT_EQ(getComplex(record), c) << nr;
        // The tolerance is relative, so a decimal of 0, such as the real part of number 13, must
        // be matched exactly.
        EXPECT_NEAR(c.re, d[0], std::abs(d[0]) * 1e-11) << nr;
        EXPECT_NEAR(c.im, d[1], std::abs(d[1]) * 1e-11) << nr;
    }
    // 1.25 and 1 are exact in binary, so storing them loses nothing and plain equality holds.
    EXPECT_EQ(galleryConstant(7), (Complex{1.25, 0}));
    EXPECT_EQ(galleryConstant(14).re, 1.0);
    // Comparing addresses shows that the function returns a reference into the shared table, not a
    // copy.
    EXPECT_EQ(&galleryConstant(1), &galleryConstants()[0]);
}

}  // namespace
}  // namespace quadratic
