// Storing and loading pictures: a detail of the Apfelmännchen into the
// numbered gallery (key s), and the overview picture "apfel" with its
// window, which the Julia choices, the zero orbit and the viewer show.
#pragma once

#include <string>

#include "escapetime/escapetime_state.hpp"

namespace escapetime {

// Key s of the Apfelmännchen: offers the next number of "apar" (0 when the
// index does not exist yet) or asks for one up to the count, draws the
// status line, then writes the screen to "apf" + k + "dat" and, once that
// file is complete, entry k of "apar".
void storeDetail(EscapeTimeState& state, const common::WorldWindow& window, double r, std::int16_t numits,
                 bool colourMode);

// Writes the screen to name + "dat" and the window to name + "par".
void saveOverview(const std::string& name, const common::WorldWindow& window);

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
