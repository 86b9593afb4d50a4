// The text dialogues in front of every activity: the collage selection
// screen (with the angle and centre of "Gras"), the processing menu, the
// prompt for the number of maps, the polygon sub-menu and the initial-set
// menu.
#pragma once

#include "collage/collage_state.hpp"

namespace collage {

// One pass of the menu. Sets h to 1; returns the chosen letter (also kept
// as menuLetter), or 'z' when g = 0 ends the program.
char runMainMenu(CollageState& state);

// Empties the polygon: no vertices, all coordinates 0.
void resetPolygon(Polygon& polygon);

}  // namespace collage
