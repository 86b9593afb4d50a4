// The main menu on the text console with the questions each letter asks
// before its picture: r and numits, the colour question of the
// Apfelmännchen, the retrieve/store dialogue of the gallery, and the
// picture browser of letter s, which runs from inside the menu.
#pragma once

#include "escapetime/escapetime_state.hpp"

namespace escapetime {

// Lists the letters, reads one (menuLetter) and asks its questions.
void mainMenu(EscapeTimeState& state);

}  // namespace escapetime
