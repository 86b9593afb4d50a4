// The seventeen built-in systems of affine maps. A map is built on demand
// from the system number g and the map number k; systems 15 and 16 take the
// parameter t, system 17 the angle phi (radians).
#pragma once

#include <string>

#include <cstdint>
#include <vector>

#include "affine/affine_map.hpp"
#include "limitset/limitset_state.hpp"

namespace limitset {

inline constexpr int kSystemCount = 17;

// Sets mapCount to the number of maps of system g, then map to map k of it.
// With k outside 1..mapCount only the count is set; with g outside 1..17
// nothing changes.
void catalogueMap(int g, int k, double t, double phi, std::int16_t& mapCount, affine::AffineMap& map);

// The same on the program state: system g, t and phi of the state; the
// count and the map go to mapCount and currentMap.
void catalogueMap(LimitSetState& state, int k);

// Maps 1..count of system g in order (empty for g outside 1..17).
std::vector<affine::AffineMap> systemMaps(int g, double t, double phi);

// The name of system g (1..17) as the system menu lists it, code page 437;
// empty for any other g.
std::string systemName(int g);

}  // namespace limitset
