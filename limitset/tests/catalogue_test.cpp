/*
 * Checks the table of collage maps: how many each system has, their coefficients, which of them
 * react to t and phi, and whether they contract. The single-map call writes its count and map
 * through references, so a small wrapper presets both outputs and hands them back together; the
 * call that returns a whole system is held to the same counts. Angles are in radians here, unlike
 * the degrees typed in the menu. The last tests pin down which outputs stay untouched when a
 * system or map number is out of range.
 */
#include "limitset/catalogue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "affine/affine_map.hpp"

namespace limitset {
namespace {

// Rounding to six decimals shifts a value by at most half a unit in the last place, 0.0000005.
constexpr double kListed = 5e-7;  // the listed values have six decimals

// The presets are values no listed system produces, so an output that was never written can be
// recognised.
struct Built {
    std::int16_t count = -1;
    affine::AffineMap map{{9, 9, 9, 9}, {9, 9}};
};

Built build(int g, int k, double t = 1.0, double phi = 0.0) {
    Built built;
    catalogueMap(g, k, t, phi, built.count, built.map);
    return built;
}

// A tolerance of 0 demands exactly equal coefficients, which the out-of-range tests use to show
// that a map was not touched.
void expectMap(const affine::AffineMap& map, const affine::AffineMap& expected, double tolerance) {
    EXPECT_NEAR(map.A.a11, expected.A.a11, tolerance);
    EXPECT_NEAR(map.A.a12, expected.A.a12, tolerance);
    EXPECT_NEAR(map.A.a21, expected.A.a21, tolerance);
    EXPECT_NEAR(map.A.a22, expected.A.a22, tolerance);
    EXPECT_NEAR(map.b.x, expected.b.x, tolerance);
    EXPECT_NEAR(map.b.y, expected.b.y, tolerance);
}

TEST(Catalogue, MapCountsOfAllSystems) {
    // Entry g - 1 belongs to system g, so the table must grow together with kSystemCount or the
    // loop reads past its end.
    const std::vector<int> counts = {4, 2, 3, 3, 4, 8, 5, 4, 4, 3, 3, 5, 4, 4, 5, 3, 4};
    for (int g = 1; g <= kSystemCount; ++g) {
        EXPECT_EQ(build(g, 1).count, counts[static_cast<std::size_t>(g - 1)]) << "system " << g;
        EXPECT_EQ(systemMaps(g, 1.0, 0.0).size(), counts[static_cast<std::size_t>(g - 1)]) << "system " << g;
    }
}

// The expected matrix is written row by row, followed by the translation.
struct ListedMap {
    int g, k;
    double t, phi;
    affine::AffineMap expected;
};

TEST(Catalogue, ListedMaps) {
    const double r3 = std::sqrt(3.0);
    // The factors at both ends of each t range. They grow in proportion to t: 0.370192 * 1.0319 =
    // 0.382001.
    const double s15 = 0.370192, s15max = 0.382001, s16 = 0.464102, s16max = 0.577342;
    // For system 17, phi turns the matrix of map 2: a11 = 0.6 * cos 0.5 - 0.0324 * sin 0.5 =
    // 0.511016. Map 4 is listed at the same phi to show that it stays as it was.
    const std::vector<ListedMap> cases = {
        {1, 2, 1, 0, {{1.0 / 6, -r3 / 6, r3 / 6, 1.0 / 6}, {1.0 / 3, 0}}},
        {1, 3, 1, 0, {{1.0 / 6, r3 / 6, -r3 / 6, 1.0 / 6}, {0.5, r3 / 6}}},
        {2, 2, 1, 0, {{0, -0.5, 0.5, 0}, {1, 0.5}}},
        {3, 3, 1, 0, {{0.5, 0, 0, 0.5}, {0.25, r3 / 4}}},
        {6, 5, 1, 0, {{1.0 / 3, 0, 0, 1.0 / 3}, {2.0 / 3, 1.0 / 3}}},
        {10, 3, 1, 0, {{0, 1.0 / 3, -1, 0}, {2.0 / 3, 1}}},
        {12, 3, 1, 0, {{-0.058, -0.07, 0.453, -0.111}, {0.5976, 0.0969}}},
        {14, 4, 1, 0, {{-0.15, 0.283, 0.26, 0.237}, {0.575, -0.084}}},
        {15, 1, 1, 0, {{s15, 0, 0, s15}, {0.129808, 0.060141}}},
        {15, 2, 1, 0, {{s15, 0, 0, s15}, {0.5, 0.060141}}},
        {15, 3, 1, 0, {{s15, 0, 0, s15}, {0.614396, 0.412215}}},
        {15, 4, 1, 0, {{s15, 0, 0, s15}, {0.314904, 0.629808}}},
        {15, 5, 1, 0, {{s15, 0, 0, s15}, {0.015413, 0.412215}}},
        {15, 5, 1.0319, 0, {{s15max, 0, 0, s15max}, {0.009508, 0.406310}}},
        {16, 1, 1, 0, {{0, s16, -s16, 0}, {0.035898, 0.598076}}},
        {16, 2, 1, 0, {{0, s16, -s16, 0}, {0.5, 0.598076}}},
        {16, 3, 1, 0, {{0, s16, -s16, 0}, {0.267949, 1.0}}},
        {16, 1, 1.244, 0, {{0, s16max, -s16max, 0}, {-0.020722, 0.654697}}},
        {17, 2, 1, 0, {{0.6, 0, 0.0324, 0.6984}, {0.2, 0.26}}},
        {17, 2, 1, 0.5, {{0.511016, -0.334831, 0.316089, 0.612904}, {0.284668, 0.149835}}},
        {17, 4, 1, 0.5, {{0.246, 0.4368, -0.2232, 0.3492}, {0.3116, 0.368}}},
    };
    for (const auto& c : cases) {
        // Failures inside expectMap point at its own lines, so the trace is what names the case.
        SCOPED_TRACE(testing::Message() << "system " << c.g << " map " << c.k << " t " << c.t << " phi " << c.phi);
        expectMap(build(c.g, c.k, c.t, c.phi).map, c.expected, kListed);
    }
}

// The parameter systems take their parameter only where it belongs: t moves
// nothing in the constant systems, phi only map 2 of system 17.
TEST(Catalogue, ParametersReachOnlyTheirSystems) {
    for (int g = 1; g <= kSystemCount; ++g) {
        for (int k = 1; k <= build(g, 1).count; ++k) {
            SCOPED_TRACE(testing::Message() << "system " << g << " map " << k);
            const bool takesT = g == 15 || g == 16;
            const bool takesPhi = g == 17 && k == 2;
            const auto base = build(g, k, 1.0, 0.0).map;
            // 1.02 lies in both t ranges and moves the factor of system 15 by about 0.0074, well
            // over the 1e-3 limit.
            const auto otherT = build(g, k, 1.02, 0.0).map;
            const auto otherPhi = build(g, k, 1.0, 0.3).map;
            // a12 has to be in the sum because the maps of system 16 have a11 = 0 at any t and
            // show the change only off the diagonal.
            EXPECT_EQ(takesT, std::abs(otherT.A.a11 - base.A.a11) + std::abs(otherT.A.a12 - base.A.a12) > 1e-3);
            EXPECT_EQ(takesPhi, std::abs(otherPhi.A.a11 - base.A.a11) + std::abs(otherPhi.b.x - base.b.x) > 1e-3);
        }
    }
}

// Every map contracts, so fixed points and the dimension exist - except the
// two strip maps of Ziergarten, which keep lengths in one direction
// (a21 = 1 and -1) and so have the factor 1 exactly.
TEST(Catalogue, EveryMapHasAFixedPointAndContractsExceptZiergartensStrips) {
    // The upper ends of the three parameter ranges, after the defaults. Each pair runs on every
    // system, so system 15 is also tried at t = 1.244, which the menu would refuse.
    const std::vector<std::pair<double, double>> parameters = {
        {1.0, 0.0}, {1.0319, 0.0}, {1.244, 0.0}, {1.0, std::numbers::pi / 4}};
    for (int g = 1; g <= kSystemCount; ++g) {
        for (const auto& [t, phi] : parameters) {
            const auto maps = systemMaps(g, t, phi);
            for (std::size_t i = 0; i < maps.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "system " << g << " map " << i + 1 << " t " << t << " phi " << phi);
                const double s = affine::contractionFactor(maps[i].A);
                // i counts from 0, so these are maps 2 and 3.
                if (g == 10 && i > 0) {
                    EXPECT_DOUBLE_EQ(s, 1.0);
                } else {
                    EXPECT_GT(s, 0.0);
                    EXPECT_LT(s, 1.0);
                }
                // A factor of 1 does not rule out a fixed point. For map 3 of system 10, I - A has
                // the determinant 1 * 1 + 1/3 * 1 = 4/3, so the equation z = Az + b has one
                // solution.
                EXPECT_TRUE(affine::fixedPoint(maps[i].A, maps[i].b).has_value());
            }
        }
    }
    EXPECT_NEAR(affine::contractionFactor(build(14, 1).map.A), 0.16, 1e-12);
    EXPECT_NEAR(affine::contractionFactor(build(17, 1).map.A), 0.3, 1e-12);
    EXPECT_NEAR(affine::contractionFactor(build(15, 1, 1.0319).map.A), 0.382001, kListed);
    EXPECT_NEAR(affine::contractionFactor(build(16, 1, 1.244).map.A), 0.577342, kListed);
}

TEST(Catalogue, MapNumberOutOfRangeSetsOnlyTheCount) {
    // System 1 has four maps, so 5 is the first number past the end and 0 the last one before the
    // start.
    for (int k : {0, 5, -1, 100}) {
        std::int16_t count = 0;
        affine::AffineMap map;
        // This also sets count to 2, so the 4 checked below can only come from the second call.
        catalogueMap(2, 2, 1.0, 0.0, count, map);  // a known previous map
        const affine::AffineMap previous = map;
        catalogueMap(1, k, 1.0, 0.0, count, map);
        EXPECT_EQ(count, 4) << "k " << k;
        expectMap(map, previous, 0.0);
    }
}

TEST(Catalogue, SystemOutOfRangeChangesNothing) {
    // 0 and 18 are the direct neighbours of the valid range 1 to 17.
    for (int g : {0, 18, -3}) {
        const Built built = build(g, 1);
        EXPECT_EQ(built.count, -1) << "g " << g;
        expectMap(built.map, Built{}.map, 0.0);
        EXPECT_TRUE(systemMaps(g, 1.0, 0.0).empty());
    }
}

}  // namespace
}  // namespace limitset
