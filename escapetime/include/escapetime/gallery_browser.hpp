// The picture browser of menu letter s: the list of the stored details of
// "apar" on the text console, the place of a detail on the overview, and
// the viewer with its keys (detail, Julia set, next, previous, by number,
// back to the menu).
#pragma once

#include "escapetime/escapetime_state.hpp"

namespace escapetime {

// Runs from the text console and returns to it. The viewer makes the shown
// entry's window, r, numits and colour type the program's.
void browseGallery(EscapeTimeState& state);

// Entry 0's picture with the rectangle of entry n drawn on it in colour 4;
// one key.
void showPlace(EscapeTimeState& state, int n);

}  // namespace escapetime
