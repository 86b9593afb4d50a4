// The map transfer ("n"): a map of a built-in collage copied into the user
// collage through the acceptance dialogue.
#pragma once

#include "collage/collage_state.hpp"

namespace collage {

// Asks for the source collage g (1..4) and its map h, then accept and store
// with the range 0..mapCount[g]; again while the user answers j. Afterwards
// g is the source collage of the last transfer and lastKey is "m".
void runMapTransfer(CollageState& state);

}  // namespace collage
