/*
 * Compares the solver with closed forms where the factors are equal, and elsewhere checks that the
 * Moran sum changes sign around the result. Extreme factors and a tolerance of 0 drive it through
 * its stopping rules and the change from Newton to bisection. A five-map system then joins
 * contractionFactor, collageContraction and similarityDimension.
 */
#include "affine/dimension.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace affine {
namespace {

struct DimensionCase {
    std::vector<double> factors;
    double expected;
    double tolerance;
};

TEST(SimilarityDimension, KnownSets) {
    const double third = 1.0 / 3;
    const std::vector<DimensionCase> cases = {
        {{third, third, third, third}, std::log(4.0) / std::log(3.0), 1e-4},   // Koch curve 1.26
        {std::vector<double>(8, third), std::log(8.0) / std::log(3.0), 1e-4},  // carpet 1.89
        {{0.5, 0.5, 0.5}, std::log(3.0) / std::log(2.0), 1e-4},                // 1.58
        {{0.3, 0.3}, std::log(2.0) / std::log(10.0 / 3), 1e-4},                // 0.5757
        {{0.5, 0.5, 0.5, 0.5}, 2.0, 1e-4},
    };
    for (const auto& c : cases) {
        // The solver may stop at a step just below 0.001 and still meet 1e-4, because near the
        // root Newton's error shrinks with the square of the step.
        const auto d = similarityDimension(c.factors, 0.001);
        ASSERT_TRUE(d) << c.expected;
        EXPECT_NEAR(*d, c.expected, c.tolerance);
    }
    // Two halves: F = 0 at D = 1, so the first step stops there exactly.
    EXPECT_EQ(similarityDimension(std::vector<double>{0.5, 0.5}, 0.001), 1.0);
    const auto koch = similarityDimension(std::vector<double>(4, third), 0.001);
    EXPECT_EQ(std::round(*koch * 100) / 100, 1.26);
}

TEST(SimilarityDimension, FactorsOutsideTheOpenUnitIntervalHaveNoResult) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One bad factor spoils a set of good ones. NaN is refused because both comparisons with it
    // are false, and the empty set has no sum to solve.
    for (const auto& factors : std::vector<std::vector<double>>{{0.5, 0}, {0.5, 1}, {1.5}, {-0.5, 0.5}, {nan}, {}})
        EXPECT_FALSE(similarityDimension(factors, 0.001)) << factors.size();
    EXPECT_FALSE(similarityDimension(std::vector<double>{0.5, 0.5}, -1));
}

// Factors just below 1 put D near 1e14 .. 1e16, where neighbouring reals lie
// further apart than eps; tiny factors throw Newton's first step out of the
// reals; a tolerance of 0 can never be met. Each solve ends at once with the
// root: the Moran sum changes sign within the tolerance around the result.
TEST(SimilarityDimension, EveryFactorSetEndsWithTheRoot) {
    std::vector<std::vector<double>> sets;
    // Even the last exponent keeps the factors below 1: 1 - 1e-16 rounds to the neighbouring real
    // 1 - 2^-53, not to 1.
    for (std::size_t n = 2; n <= 8; ++n)
        for (int e = 9; e <= 16; ++e)
            for (const double m : {1.0, 2.0, 5.0, 9.0})
                sets.push_back(std::vector<double>(n, 1 - m * std::pow(10.0, -e)));
    // A single map has its root at D = 0, since s^0 = 1. Newton's first step from D = 1 lands near
    // -1e297 and the next sum overflows, so bisection finishes.
    sets.push_back({1e-300});
    sets.push_back({1e-6, 0.5});
    sets.push_back({0.999999999999998, 1e-300});
    sets.push_back({std::nextafter(1.0, 0.0), std::nextafter(1.0, 0.0)});
    // Uses pow where the solver uses exp and log, so the check does not repeat the solver's own
    // arithmetic.
    const auto moranSum = [](const std::vector<double>& factors, double d) {
        double sum = -1;
        for (const double s : factors) sum += std::pow(s, d);
        return sum;
    };
    for (const double eps : {0.001, 0.0}) {
        for (const auto& factors : sets) {
            const auto d = similarityDimension(factors, eps);
            ASSERT_TRUE(d && std::isfinite(*d)) << factors.size() << " x " << factors[0] << ", eps " << eps;
            // For a huge D the relative part decides; the added 1e-12 keeps the interval open when
            // eps and D are both 0.
            const double tolerance = std::max(eps, 1e-9 * *d) + 1e-12;
            // The sum falls as D grows, so it must not be negative just below the root nor
            // positive just above it.
            EXPECT_GE(moranSum(factors, *d - tolerance), 0) << factors.size() << " x " << factors[0] << " -> " << *d;
            EXPECT_LE(moranSum(factors, *d + tolerance), 0) << factors.size() << " x " << factors[0] << " -> " << *d;
        }
    }
    // Equal factors: the root is ln n / ln(1/s).
    const auto twoNearOne = similarityDimension(std::vector<double>{0.999999999999998, 0.999999999999998}, 0.001);
    ASSERT_TRUE(twoNearOne);
    // With 1 - s near 2e-15 this is about 0.693 / 2e-15, or 3.5e14.
    EXPECT_NEAR(*twoNearOne, std::log(2.0) / -std::log(0.999999999999998), 1e-9 * *twoNearOne);
}

TEST(CollageContraction, TreeSystemAndItsDimension) {
    const std::vector<AffineMap> tree = {
        {{0.195, -0.488, 0.344, 0.443}, {0.4431, 0.2452}},  {{0.462, 0.414, -0.252, 0.361}, {0.2511, 0.5692}},
        {{-0.058, -0.07, 0.453, -0.111}, {0.5976, 0.0969}}, {{-0.035, 0.07, -0.469, -0.022}, {0.4884, 0.5069}},
        {{-0.637, 0, 0, 0.501}, {0.8562, 0.2513}},
    };
    const std::vector<double> listed = {0.6676, 0.6248, 0.4681, 0.4706, 0.637};
    std::vector<double> factors;
    for (std::size_t k = 0; k < tree.size(); ++k) {
        factors.push_back(contractionFactor(tree[k].A));
        EXPECT_NEAR(factors.back(), listed[k], 5e-4) << k + 1;
    }
    EXPECT_NEAR(collageContraction(tree), 0.6676, 5e-5);
    const auto d = similarityDimension(factors, 0.001);
    ASSERT_TRUE(d);
    // The result may exceed 2, the dimension of the plane: at D = 2 the squares of the factors
    // still add up to about 1.68, so the root lies higher.
    EXPECT_NEAR(*d, 3.01, 0.005);
    EXPECT_EQ(collageContraction({}), 0);
}

}  // namespace
}  // namespace affine
