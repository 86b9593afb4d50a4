// The small dialogues the collage program's activities share: a wait for a
// key and the j/n questions, both remembered as lastKey (a key "e" there
// ends the program after the current pass), and the closing question.
#pragma once

#include <string_view>

#include "collage/collage_state.hpp"
#include "platform/screen_text.hpp"

namespace collage {

// Reads one key and keeps it as lastKey.
char waitForKey(CollageState& state);

// The question (code page 437) as a line, then keys until j or n, kept as
// lastKey; true for j.
bool askYesNo(CollageState& state, platform::ScreenText question);

// " Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?":
// j shows the collage selection screen at the following passes. After the
// iteration graphics a j also marks the polygon as not loaded.
void askClosingQuestion(CollageState& state, bool afterIteration = false);

// Whether the current collage is the user's and has no maps yet.
bool userCollageEmpty(const CollageState& state);

}  // namespace collage
