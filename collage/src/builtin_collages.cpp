/*
 * Supplies the maps of the built-in collages and puts them behind one lookup with the maps of the
 * user collage. A request passes from collageMap to builtinMap, which takes a table entry or, for
 * g = 4, computes it from phi and d, and then scales it where the collage is scalable. collageMaps
 * gathers the maps that mapCount covers. Map numbers start at 1, so table lookups subtract 1,
 * while userMaps is indexed by the number itself.
 */
#include "collage/builtin_collages.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "affine/shared_systems.hpp"

namespace collage {
namespace {

using affine::AffineMap;

constexpr std::array<int, kBuiltinCollageCount + 1> kMapCounts = {0, 4, 4, 2, 4};

// clang-format off
constexpr std::array<AffineMap, 2> kDrache = {{
    {0.5, -0.61, 0.35, 0.47, 0.34, 0.4},
    {0.5, -0.61, 0.35, 0.47, 0.5, 0.1},
}};
// clang-format on

// "Gras" map 2: A0 = [0.6, 0; 0.0324, 0.6984], b0 = (0.2, 0.26), followed
// by the rotation by phi about d.
AffineMap rotatedGrasMap(double phi, affine::Vec2 d) {
    const AffineMap& base = affine::kGrasMaps[1];
    const affine::Matrix2& a = base.A;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    // The products with a12 are left out because it is 0 in this map; a table entry with another
    // a12 would need them. The offset is turned relative to d: with d = (0, 0) and phi = pi/2, b0
    // = (0.2, 0.26) becomes (-0.26, 0.2).
    return {{a.a11 * c - a.a21 * s, -a.a22 * s, a.a11 * s + a.a21 * c, a.a22 * c},
            {(base.b.x - d.x) * c - (base.b.y - d.y) * s + d.x, (base.b.x - d.x) * s + (base.b.y - d.y) * c + d.y}};
}

AffineMap grasMap(int h, double phi, affine::Vec2 d) {
    if (h == 2) return rotatedGrasMap(phi, d);
    AffineMap map = affine::kGrasMaps[static_cast<std::size_t>(h - 1)];
    // Works on a copy, so the shared table keeps its own a22.
    if (h == 1) map.A.a22 = d.y;
    return map;
}

AffineMap scaled(const AffineMap& map, double scale) {
    return {{map.A.a11 * scale, map.A.a12 * scale, map.A.a21 * scale, map.A.a22 * scale},
            {map.b.x * scale, map.b.y * scale}};
}

}  // namespace

int builtinMapCount(int g) {
    if (g < 1 || g > kBuiltinCollageCount) return 0;
    return kMapCounts[static_cast<std::size_t>(g)];
}

std::optional<affine::AffineMap> builtinMap(int g, int h, double phi, double scale, affine::Vec2 d) {
    // Count 0 for an unknown g refuses every h here, before a table is indexed.
    if (h < 1 || h > builtinMapCount(g)) return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(h - 1);
    switch (g) {
        case 1: return affine::kFarnMaps[i];
        case 2: return scaled(affine::kBlattMaps[i], scale);
        case 3: return scaled(kDrache[i], scale);
        default: return scaled(grasMap(h, phi, d), scale);
    }
}

// Leaves map untouched when g or h names no map, so the caller's previous value stays.
void collageMap(int g, int h, double phi, double scale, affine::Vec2 d,
                const std::array<affine::AffineMap, 6>& userMaps, affine::AffineMap& map) {
    if (g == kUserCollage) {
        if (h >= 1 && h <= 5) map = userMaps[static_cast<std::size_t>(h)];
        return;
    }
    if (const auto builtin = builtinMap(g, h, phi, scale, d)) map = *builtin;
}

void collageMap(const CollageState& state, int g, int h, double phi, affine::AffineMap& map) {
    collageMap(g, h, phi, 1.0, state.rotationCentre, state.userMaps, map);
}

std::vector<affine::AffineMap> collageMaps(const CollageState& state, int g, double phi) {
    std::vector<affine::AffineMap> maps;
    if (g < 1 || g > kUserCollage) return maps;
    const int limit = g == kUserCollage ? kMaxUserMaps : builtinMapCount(g);
    // Limits a count outside the slots: 7 for the user collage gives 5, -1 gives 0.
    const int count = std::clamp<int>(state.mapCount[static_cast<std::size_t>(g)], 0, limit);
    for (int h = 1; h <= count; ++h) {
        affine::AffineMap map;
        collageMap(state, g, h, phi, map);
        maps.push_back(map);
    }
    return maps;
}

}  // namespace collage
