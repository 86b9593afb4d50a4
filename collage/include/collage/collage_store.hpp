// The user collage on disk: saved under a typed name (its maps as map
// records, its polygon in name + ".pol", the name registered in the
// inventory "Collagen"), loaded by its inventory number, and deleted from the
// inventory (the files stay on disk; "cancel" keeps a copy of the new
// inventory).
#pragma once

#include "collage/collage_state.hpp"

namespace collage {

// "s": maps 1..mapCount[5] and the polygon, then the inventory question
// (lastKey).
void saveCollage(CollageState& state);

// "r": the inventory, the number, then the collage file and its polygon.
// Records fill the slots they name (1..5) and set hg; others are skipped
// with a message. Returns whether the polygon was read.
bool loadCollage(CollageState& state);

// "l": the inventory, the number, and the inventory without that entry.
void deleteCollage(CollageState& state);

}  // namespace collage
