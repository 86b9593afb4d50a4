// The map report in the collage program's form, with what the program keeps
// from it.
#pragma once

#include "affine/affine_map.hpp"
#include "collage/collage_state.hpp"

namespace collage {

// The two-page report of the map under the number h. Keeps the fixed point
// as zf and the key that closed the graphics page as lastKey; in entry mode
// "k" (modeKey) the map's contraction factor goes to mapContractions[h]
// (h in 0..5).
void showCollageMapReport(CollageState& state, const affine::AffineMap& map, int h);

}  // namespace collage
