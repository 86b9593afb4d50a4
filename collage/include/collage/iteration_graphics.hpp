// The iteration graphics ("i"): the initial set, then stage after stage of
// the current collage on key "j", with the axes, the fixed points, the
// initiator polygon and the grid laid over the picture between stages.
#pragma once

#include "collage/collage_state.hpp"

namespace collage {

// The density handed to the stage engine for the random initial set: each
// pixel of the unit square with probability 1/4.
inline constexpr int kRandomSetDensity = 4;

// From the fixed points of the maps to the end of the stage loop; ends on
// the text console with lastKey "m" (the shell asks the closing question) or
// "e" (the shell ends the program). When initial set 10 finds no polygon to
// load, it ends after the load dialogue's message with the key that closed
// it as lastKey.
void runIterationGraphics(CollageState& state);

// Fixed point of each map 1..mapCount[g] of collage g (angle phi) into
// mapFixedPoints; empty for a map without one.
void computeFixedPoints(CollageState& state);

}  // namespace collage
