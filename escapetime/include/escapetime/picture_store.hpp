// Storing and loading pictures: a detail of the Apfelmännchen into the
// numbered gallery (key s), and the overview picture "apfel" with its
// window, which the Julia choices, the zero orbit and the viewer show.
#pragma once

#include <string>

#include "escapetime/escapetime_state.hpp"

namespace escapetime {

// Key s of the Apfelmännchen: offers the next number of "apar" (0 when the
// index does not exist yet) or asks for one up to the count (and whether to
// replace a picture file of that number that no entry names), draws the
// status line, then stores the screen as "apf" + k + "dat" together with
// entry k of "apar". A failed store leaves both files as they were and is
// told in the bottom band until a key; the picture stays.
void storeDetail(EscapeTimeState& state, const common::WorldWindow& window, double r, std::int16_t numits,
                 bool colourMode);

// Stores the screen as name + "dat" and the window as name + "par", both or
// neither; false (after telling why, until a key) when it failed.
bool saveOverview(EscapeTimeState& state, const std::string& name, const common::WorldWindow& window);

// Shows name + "dat" and makes the window of name + "par" the current one
// (with its unit frame). Returns "" on success, else the refusal (code page
// 437, one line); the screen and the window are then unchanged.
std::string loadOverview(EscapeTimeState& state, const std::string& name);

// The overview "apfel" if it can be loaded; otherwise the start
// Apfelmännchen of preset a with the current r and numits is drawn in its
// place. Returns "" when the stored overview was shown, else the note to
// show in the bottom band.
std::string showOverview(EscapeTimeState& state);

}  // namespace escapetime
