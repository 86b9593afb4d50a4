/*
 * Turns a collage number and a map number into an affine map, from constant tables or, for collage
 * 5, from the user's slots. builtinMap checks the pair, picks the row, scales it where the collage
 * calls for it and converts it. collageMap passes that on to the caller's map, and collageMaps
 * calls it for h = 1..n. No state is kept between calls, so the angle and centre of "Gras" are
 * applied afresh each time.
 */
#include "collage/builtin_collages.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace collage {
namespace {

struct MapRow {
    double a11, a12, a21, a22, b1, b2;
};

// Entry 0 is a filler so that g indexes directly. Each count must equal the length of its table,
// because builtinMap checks h against it and then indexes the table unchecked.
constexpr std::array<int, kBuiltinCollageCount + 1> kMapCounts = {0, 4, 4, 2, 4};

constexpr std::array<MapRow, 4> kFarn = {{
    {0, 0, 0, 0.16, 0.5, 0},
    {0.849, 0.037, -0.037, 0.8495, 0.075, 0.183},
    {0.197, -0.226, 0.226, 0.197, 0.4, 0.049},
    {-0.15, 0.283, 0.26, 0.237, 0.575, -0.084},
}};

constexpr std::array<MapRow, 4> kBlatt = {{
    {0.6, 0, 0, 0.6, 0.18, 0.36},
    {0.6, 0, 0, 0.6, 0.18, 0.12},
    {0.4, 0.3, -0.3, 0.4, 0.27, 0.36},
    {0.4, -0.3, 0.3, 0.4, 0.27, 0.09},
}};

constexpr std::array<MapRow, 2> kDrache = {{
    {0.5, -0.61, 0.35, 0.47, 0.34, 0.4},
    {0.5, -0.61, 0.35, 0.47, 0.5, 0.1},
}};

// "Gras" map 2: A0 = [0.6, 0; 0.0324, 0.6984], b0 = (0.2, 0.26), followed
// by the rotation by phi about d.
MapRow rotatedGrasMap(double phi, affine::Vec2 d) {
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    // A = R A0 and b = R (b0 - d) + d, with R the rotation by phi; phi = 0 gives A0 and b0 back.
    // For phi = pi/2 and d = (0.5, 0.3), b becomes (0.54, 0).
    return {0.6 * c - 0.0324 * s,
            -0.6984 * s,
            0.6 * s + 0.0324 * c,
            0.6984 * c,
            (0.2 - d.x) * c - (0.26 - d.y) * s + d.x,
            (0.2 - d.x) * s + (0.26 - d.y) * c + d.y};
}

MapRow grasRow(int h, double phi, affine::Vec2 d) {
    switch (h) {
        case 1: return {0, 0, 0, d.y, 0.5, 0.11};
        case 2: return rotatedGrasMap(phi, d);
        case 3: return {0.3216, -0.414, 0.2784, 0.414, 0.404, 0.008};
        default: return {0.246, 0.4368, -0.2232, 0.3492, 0.3116, 0.368};
    }
}

MapRow scaled(const MapRow& row, double scale) {
    return {row.a11 * scale, row.a12 * scale, row.a21 * scale, row.a22 * scale, row.b1 * scale, row.b2 * scale};
}

affine::AffineMap toMap(const MapRow& row) { return {{row.a11, row.a12, row.a21, row.a22}, {row.b1, row.b2}}; }

}  // namespace

int builtinMapCount(int g) {
    if (g < 1 || g > kBuiltinCollageCount) return 0;
    return kMapCounts[static_cast<std::size_t>(g)];
}

std::optional<affine::AffineMap> builtinMap(int g, int h, double phi, double scale, affine::Vec2 d) {
    // An unknown g has the count 0, so this test refuses it for every h, and the default branch
    // below is left with g = 4.
    if (h < 1 || h > builtinMapCount(g)) return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(h - 1);
    switch (g) {
        case 1: return toMap(kFarn[i]);
        case 2: return toMap(scaled(kBlatt[i], scale));
        case 3: return toMap(scaled(kDrache[i], scale));
        default: return toMap(scaled(grasRow(h, phi, d), scale));
    }
}

void collageMap(int g, int h, double phi, double scale, affine::Vec2 d,
                const std::array<affine::AffineMap, 6>& userMaps, affine::AffineMap& map) {
    if (g == kUserCollage) {
        if (h >= 1 && h <= 5) map = userMaps[static_cast<std::size_t>(h)];
        return;
    }
    if (const auto builtin = builtinMap(g, h, phi, scale, d)) map = *builtin;
}

void collageMap(const CollageState& state, int g, int h, double phi, affine::AffineMap& map) {
    collageMap(g, h, phi, state.coefficientScale, state.rotationCentre, state.userMaps, map);
}

std::vector<affine::AffineMap> collageMaps(const CollageState& state, int g, double phi) {
    std::vector<affine::AffineMap> maps;
    if (g < 1 || g > kUserCollage) return maps;
    // The limit keeps h inside the table or the user slots, so collageMap fills the fresh map on
    // every pass of the loop.
    const int limit = g == kUserCollage ? kMaxUserMaps : builtinMapCount(g);
    const int count = std::clamp<int>(state.mapCount[static_cast<std::size_t>(g)], 0, limit);
    for (int h = 1; h <= count; ++h) {
        affine::AffineMap map;
        collageMap(state, g, h, phi, map);
        maps.push_back(map);
    }
    return maps;
}

}  // namespace collage
