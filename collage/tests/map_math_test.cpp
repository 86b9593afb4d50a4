// The arithmetic behind the collage maps: the built-in table, maps solved
// from point triples, preimages, and the polar and complex forms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "collage/builtin_collages.hpp"
#include "collage/coefficient_entry.hpp"
#include "collage/map_construction.hpp"
#include "platform/cp437.hpp"

namespace collage {
namespace {

using affine::AffineMap;
using affine::Matrix2;
using affine::Vec2;

// Slack for rounding only: the expected coefficients are decimal literals, while the code under
// test reaches them through products, sums and sines.
constexpr double kTight = 1e-12;

// Compares coefficient by coefficient so that a failure names the wrong one. A tolerance of 0
// demands exact equality, which the tests for an untouched map rely on.
void expectMap(const AffineMap& map, const Matrix2& A, const Vec2& b, double tolerance = kTight) {
    EXPECT_NEAR(map.A.a11, A.a11, tolerance);
    EXPECT_NEAR(map.A.a12, A.a12, tolerance);
    EXPECT_NEAR(map.A.a21, A.a21, tolerance);
    EXPECT_NEAR(map.A.a22, A.a22, tolerance);
    EXPECT_NEAR(map.b.x, b.x, tolerance);
    EXPECT_NEAR(map.b.y, b.y, tolerance);
}

void expectPoint(const Vec2& point, const Vec2& expected, double tolerance = kTight) {
    EXPECT_NEAR(point.x, expected.x, tolerance);
    EXPECT_NEAR(point.y, expected.y, tolerance);
}

// A missing map is recorded as a failure, but the test goes on with a default map, so callers
// never dereference an empty optional. The default centre (0.5, 0.3) matters to collage 4 alone.
AffineMap builtin(int g, int h, double phi = 0, double scale = 1, Vec2 d = {0.5, 0.3}) {
    const auto map = builtinMap(g, h, phi, scale, d);
    EXPECT_TRUE(map.has_value()) << g << "/" << h;
    return map.value_or(AffineMap{});
}

TEST(BuiltinCollages, CountsAndTableCorners) {
    EXPECT_EQ(builtinMapCount(1), 4);
    EXPECT_EQ(builtinMapCount(2), 4);
    EXPECT_EQ(builtinMapCount(3), 2);
    EXPECT_EQ(builtinMapCount(4), 4);
    EXPECT_EQ(builtinMapCount(0), 0);
    EXPECT_EQ(builtinMapCount(5), 0);
    // The first and last map of each collage, as a check on the table's rows.
    expectMap(builtin(1, 1), {0, 0, 0, 0.16}, {0.5, 0});
    expectMap(builtin(1, 4), {-0.15, 0.283, 0.26, 0.237}, {0.575, -0.084});
    expectMap(builtin(2, 1), {0.6, 0, 0, 0.6}, {0.18, 0.36});
    expectMap(builtin(2, 4), {0.4, -0.3, 0.3, 0.4}, {0.27, 0.09});
    expectMap(builtin(3, 1), {0.5, -0.61, 0.35, 0.47}, {0.34, 0.4});
    expectMap(builtin(3, 2), {0.5, -0.61, 0.35, 0.47}, {0.5, 0.1});
    expectMap(builtin(4, 3), {0.3216, -0.414, 0.2784, 0.414}, {0.404, 0.008});
    expectMap(builtin(4, 4), {0.246, 0.4368, -0.2232, 0.3492}, {0.3116, 0.368});
    // Both indices are tried just outside their ranges: collage 3 ends at map 2, maps count from
    // 1, and collage 5 has no rows here because its maps come from the user.
    for (const auto& [g, h] : {std::pair{3, 3}, {1, 0}, {1, 5}, {0, 1}, {5, 1}, {4, -1}})
        EXPECT_FALSE(builtinMap(g, h, 0, 1, {0.5, 0.3})) << g << "/" << h;
}

TEST(BuiltinCollages, FarnIgnoresAngleScaleAndCentreTheOthersScale) {
    expectMap(builtin(1, 1, 1.0, 3.0, {7, -2}), {0, 0, 0, 0.16}, {0.5, 0});
    expectMap(builtin(1, 2, 0.4, 0.5, {1, 1}), {0.849, 0.037, -0.037, 0.8495}, {0.075, 0.183});
    expectMap(builtin(2, 3, 0, 0.5), {0.2, 0.15, -0.15, 0.2}, {0.135, 0.18});
    // The scale multiplies the matrix and the translation alike: -0.61 becomes -1.22 and (0.5,
    // 0.1) becomes (1.0, 0.2).
    expectMap(builtin(3, 2, 0, 2.0), {1.0, -1.22, 0.7, 0.94}, {1.0, 0.2});
    expectMap(builtin(4, 1, 0, 2.0), {0, 0, 0, 0.6}, {1.0, 0.22});
}

TEST(BuiltinCollages, GrasFirstMapTakesTheCentresSecondCoordinate) {
    // Only d.y enters, as a22. The angle 0.7 leaves the map alone, and so does d.x, which the
    // second case changes to 0.1.
    expectMap(builtin(4, 1, 0.7, 1, {0.5, 0.3}), {0, 0, 0, 0.3}, {0.5, 0.11});
    expectMap(builtin(4, 1, 0, 1, {0.1, 0.45}), {0, 0, 0, 0.45}, {0.5, 0.11});
}

TEST(BuiltinCollages, GrasSecondMapIsTheBaseMapRotatedAboutTheCentre) {
    // At angle 0 the centre cancels out, since d + (w - d) = w, so each centre must give the same
    // map.
    for (const Vec2 d : {Vec2{0.5, 0.3}, Vec2{0, 0}, Vec2{-1, 2}})
        expectMap(builtin(4, 2, 0, 1, d), {0.6, 0, 0.0324, 0.6984}, {0.2, 0.26});

    const double phi = 30 * std::numbers::pi / 180;
    const AffineMap at30 = builtin(4, 2, phi, 1, {0.5, 0.3});
    // For example a11 = cos 30 * 0.6 - sin 30 * 0.0324 = 0.503415, and b.x = 0.5 + cos 30 * (0.2 -
    // 0.5) - sin 30 * (0.26 - 0.3) = 0.260192. The literals are rounded to six places, hence the
    // wider tolerance.
    expectMap(at30, {0.503415, -0.3492, 0.328059, 0.604832}, {0.260192, 0.115359}, 1e-6);

    // Any angle and centre: the image of z is the unrotated image turned by
    // phi about d.
    const AffineMap base = builtin(4, 2, 0, 1, {0, 0});
    for (const double angle : {0.3, -1.2, 2.5}) {
        const Vec2 d{0.4, -0.7};
        const AffineMap rotated = builtin(4, 2, angle, 1, d);
        // These three points do not lie on one line, so agreement at all of them fixes the whole
        // affine map.
        for (const Vec2 z : {Vec2{0, 0}, Vec2{1, 0.5}, Vec2{-0.3, 2}}) {
            const Vec2 unrotated = affine::applyMap(base.A, base.b, z);
            const double u = unrotated.x - d.x, v = unrotated.y - d.y;
            const Vec2 expected{d.x + std::cos(angle) * u - std::sin(angle) * v,
                                d.y + std::sin(angle) * u + std::cos(angle) * v};
            expectPoint(affine::applyMap(rotated.A, rotated.b, z), expected);
        }
    }
}

TEST(BuiltinCollages, CollageMapCopiesUserSlotsAndLeavesTheMapOutsideTheTable) {
    // Every slot gets a different map, so reading a neighbouring slot would show: h = 3 must give
    // 0.3 times the identity and b = (3, 0), with angle 0.5 and scale 2.0 having no effect.
    std::array<AffineMap, 6> user{};
    for (int k = 0; k < 6; ++k)
        user[static_cast<std::size_t>(k)] = {{0.1 * k, 0, 0, 0.1 * k}, {static_cast<double>(k), 0}};
    // Differs from every map the calls below could produce, so an output parameter left untouched
    // can be told from one that was written.
    const AffineMap marker{{9, 9, 9, 9}, {9, 9}};
    for (int h = 1; h <= 5; ++h) {
        AffineMap map = marker;
        collageMap(5, h, 0.5, 2.0, {0, 0}, user, map);
        expectMap(map, user[static_cast<std::size_t>(h)].A, user[static_cast<std::size_t>(h)].b);
    }
    // Slot 0 exists in the array but is not a valid map number, and 6 would index past its end.
    // Both must leave the output as it was, bit for bit.
    for (const auto& [g, h] : {std::pair{5, 0}, {5, 6}, {3, 3}, {0, 1}, {6, 1}}) {
        AffineMap map = marker;
        collageMap(g, h, 0, 1, {0.5, 0.3}, user, map);
        expectMap(map, marker.A, marker.b, 0);
    }
    AffineMap map = marker;
    collageMap(2, 1, 0, 1, {0.5, 0.3}, user, map);
    expectMap(map, {0.6, 0, 0, 0.6}, {0.18, 0.36});
}

TEST(BuiltinCollages, CollageMapsOfTheStateFollowTheCounts) {
    CollageState state;
    EXPECT_EQ(collageMaps(state, 1, 0).size(), 4u);
    EXPECT_EQ(collageMaps(state, 3, 0).size(), 2u);
    EXPECT_TRUE(collageMaps(state, 5, 0).empty());
    // The count is cut to 5 rather than trusted. The result starts at index 0, so user map 5
    // arrives as maps[4].
    state.mapCount[5] = 9;  // more than the table holds
    state.userMaps[5] = {{0.5, 0, 0, 0.5}, {0.25, 0}};
    const auto maps = collageMaps(state, 5, 0);
    ASSERT_EQ(maps.size(), 5u);
    expectMap(maps[4], {0.5, 0, 0, 0.5}, {0.25, 0});
    state.phi = 1.0;
    // Index 1 is map 2, the one that depends on the angle. The comparison also needs a fresh state
    // to start with scale 1 and centre (0.5, 0.3), the defaults of builtin().
    expectMap(collageMaps(state, 4, state.phi)[1], builtin(4, 2, 1.0).A, builtin(4, 2, 1.0).b);
}

// The image of the origin is b = (0.5, 0). The other two images minus b are the columns of A:
// (0.5, 0) and (0, 0.5).
TEST(SolveMap, ThePointPairExample) {
    const PointTriple preimage{{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}}};
    const PointTriple image{{Vec2{0.5, 0}, Vec2{1, 0}, Vec2{0.5, 0.5}}};
    const auto map = solveMap(preimage, image);
    ASSERT_TRUE(map);
    expectMap(*map, {0.5, 0, 0, 0.5}, {0.5, 0});
}

TEST(SolveMap, RecoversAnyMapFromThreeImagesInGeneralPosition) {
    const AffineMap maps[] = {
        {{0.849, 0.037, -0.037, 0.8495}, {0.075, 0.183}},
        {{-0.15, 0.283, 0.26, 0.237}, {0.575, -0.084}},
        {{0, 0, 0, 0.16}, {0.5, 0}},  // singular images are fine
        {{2, -3, 1.5, 0.25}, {-4, 7}},
    };
    const PointTriple preimages[] = {
        {{Vec2{0.1, 0.2}, Vec2{0.9, 0.3}, Vec2{0.4, 0.8}}},
        {{Vec2{-2, 5}, Vec2{3, 3}, Vec2{0.5, -1}}},
        {{Vec2{1, 1}, Vec2{1, 2}, Vec2{2, 1}}},
    };
    for (const AffineMap& m : maps) {
        // Only the preimage points must be in general position. Their images may collapse onto a
        // line, as they do for the third map.
        for (const PointTriple& p : preimages) {
            PointTriple image;
            for (std::size_t i = 0; i < 3; ++i) image.points[i] = affine::applyMap(m.A, m.b, p.points[i]);
            const auto solved = solveMap(p, image);
            ASSERT_TRUE(solved);
            // Solving divides by the triple's determinant, which can magnify rounding errors, so
            // the tolerance is looser than kTight.
            expectMap(*solved, m.A, m.b, 1e-9);
        }
    }
}

TEST(SolveMap, PointsOnOneLineGiveNoMap) {
    const PointTriple image{{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}}};
    for (const PointTriple& line : {PointTriple{{Vec2{0, 0}, Vec2{1, 1}, Vec2{2, 2}}},
                                    PointTriple{{Vec2{0.3, 0.3}, Vec2{0.3, 0.3}, Vec2{0.5, 0.1}}},
                                    PointTriple{{Vec2{0, 1}, Vec2{0, 2}, Vec2{0, -5}}}, PointTriple{}}) {
        // The determinant must be exactly 0 for a sloping line, a repeated point, a vertical line
        // and three coinciding points.
        EXPECT_EQ(tripleDeterminant(line), 0);
        EXPECT_FALSE(solveMap(line, image));
    }
    // A map whose coefficients a stored real cannot hold is no map either.
    const PointTriple huge{{Vec2{1e38, 0}, Vec2{0, 1e-38}, Vec2{0, 0}}};
    // The determinant is not the obstacle here: 1e38 * 1e-38 is about 1. But a12 comes to (0 -
    // 1e38) / 1e-38 = -1e76, which a double holds and a stored real does not.
    EXPECT_FALSE(solveMap(huge, PointTriple{{Vec2{1e38, 1e38}, Vec2{0, 0}, Vec2{1e38, 0}}}));
}

TEST(Preimage, InvertsTheMapAndRefusesASingularOne) {
    const AffineMap similarity{{0.5, -0.5, 0.5, 0.5}, {0, 0}};
    const auto p = preimageOfPoint(similarity, {1, 0});
    ASSERT_TRUE(p);
    // Check by applying the map: 0.5 * 1 - 0.5 * (-1) = 1 and 0.5 * 1 + 0.5 * (-1) = 0.
    expectPoint(*p, {1, -1});

    const AffineMap general{{0.849, 0.037, -0.037, 0.8495}, {0.075, 0.183}};
    for (const Vec2 q : {Vec2{0, 0}, Vec2{0.4, 0.9}, Vec2{-3, 2}}) {
        const auto back = preimageOfPoint(general, q);
        ASSERT_TRUE(back);
        expectPoint(affine::applyMap(general.A, general.b, *back), q, 1e-12);
    }
    // The point does lie in the image, as every (x, 0.625) maps to it, but no single preimage
    // exists, so the answer is still none.
    EXPECT_FALSE(preimageOfPoint({{0, 0, 0, 0.16}, {0.5, 0}}, {0.5, 0.1}));
    // Singular without a zero coefficient: 1 * 4 - 2 * 2 = 0.
    EXPECT_FALSE(preimageOfPoint({{1, 2, 2, 4}, {0, 0}}, {1, 1}));
}

TEST(CoefficientForms, PolarAndComplexExamples) {
    const Matrix2 polar = polarMatrix(0.5, 0, 0.5, 90);
    EXPECT_NEAR(polar.a11, 0.5, kTight);
    EXPECT_NEAR(polar.a12, 0, kTight);
    EXPECT_NEAR(polar.a21, 0, kTight);
    EXPECT_NEAR(polar.a22, 0.5, kTight);
    // Each length and angle in degrees gives one column: 2 * (cos 30, sin 30) = (sqrt 3, 1) and 1
    // * (cos 180, sin 180) = (-1, 0).
    const Matrix2 turned = polarMatrix(2, 30, 1, 180);
    EXPECT_NEAR(turned.a11, std::sqrt(3.0), kTight);
    EXPECT_NEAR(turned.a21, 1, kTight);
    EXPECT_NEAR(turned.a12, -1, kTight);
    EXPECT_NEAR(turned.a22, 0, kTight);

    // The matrix of multiplication by 0.5 + 0.5i. Its entries are the arguments or their negation,
    // so exact comparison is fine.
    const Matrix2 complex = complexMatrix(0.5, 0.5);
    EXPECT_EQ(complex.a11, 0.5);
    EXPECT_EQ(complex.a12, -0.5);
    EXPECT_EQ(complex.a21, 0.5);
    EXPECT_EQ(complex.a22, 0.5);
    const Matrix2 real = complexMatrix(0.3, 0);
    EXPECT_EQ(real.a12, 0);
    // Plain negation of 0 gives -0.0, which the equality check above accepts; only the sign bit
    // tells them apart.
    EXPECT_FALSE(std::signbit(real.a12));  // shown as 0.00, not -0.00
}

TEST(CoefficientForms, DimensionRefusalNamesTheFirstUnusableFactor) {
    const double fine[] = {0.5, 0.5, 0.5};
    EXPECT_FALSE(dimensionRefusal(fine));
    const double zero[] = {0.5, 0};
    const double one[] = {1.0, 0.5};
    // NaN compares false with both bounds, so a test for s <= 0 or s >= 1 would let it pass; the
    // range has to be checked as 0 < s and s < 1.
    const double nan[] = {0.5, 0.3, std::nan("")};
    // The message is CP437 text, so it is converted before the comparison with the umlaut in this
    // literal. The searches below look for ASCII only and can use the raw bytes.
    EXPECT_EQ(platform::fromCp437(dimensionRefusal(zero).value_or("")),
              " Keine Dimension: Abbildung 2 hat s = 0.000, nötig ist 0 < s < 1.");
    EXPECT_NE(dimensionRefusal(one).value_or("").find("Abbildung 1 hat s = 1.000"), std::string::npos);
    EXPECT_NE(dimensionRefusal(nan).value_or("").find("Abbildung 3 hat s =   NaN"), std::string::npos);
}

}  // namespace
}  // namespace collage
