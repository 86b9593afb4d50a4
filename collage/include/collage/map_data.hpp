// The map data ("d"): the contraction factor of the current collage, then
// the report of one map after another.
#pragma once

#include "collage/collage_state.hpp"

namespace collage {

// sc of collage g, then the map-choice screen and the report of the chosen
// map (at angle 0) while the user asks for another one.
void runMapData(CollageState& state);

}  // namespace collage
