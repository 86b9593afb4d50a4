// The maps of every collage: the four built-in collages ("Farn", "Blatt",
// "Drache", "Gras") from their table, collage 5 from the user's own maps.
// Every part of the program obtains its maps here.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "affine/affine_map.hpp"
#include "collage/collage_state.hpp"

namespace collage {

inline constexpr int kBuiltinCollageCount = 4;

// Number of maps of the built-in collage g (1..4); 0 for any other g.
int builtinMapCount(int g);

// Map h of the built-in collage g. phi (radians) and the rotation centre d
// shape map 2 of "Gras" (map 1 of "Gras" takes d's second coordinate);
// every coefficient of collages 2, 3 and 4 is multiplied by scale. Empty for
// a (g, h) outside the table.
std::optional<affine::AffineMap> builtinMap(int g, int h, double phi, double scale, affine::Vec2 d);

// Map h of collage g: the built-in table for g = 1..4, a copy of
// userMaps[h] for g = 5 and h = 1..5. For any other (g, h) `map` is left as
// it was.
void collageMap(int g, int h, double phi, double scale, affine::Vec2 d,
                const std::array<affine::AffineMap, 6>& userMaps, affine::AffineMap& map);

// The same with the state's rotationCentre and userMaps; the built-in maps
// as they stand (scale 1).
void collageMap(const CollageState& state, int g, int h, double phi, affine::AffineMap& map);

// Maps 1..n of collage g at the angle phi, n = its map count in the state
// (at most the five slots of the user collage).
std::vector<affine::AffineMap> collageMaps(const CollageState& state, int g, double phi);

}  // namespace collage
