// The main menu and the text dialogue of the chosen letter.
#pragma once

#include <array>
#include <string_view>

#include "generator/generator_state.hpp"

namespace generator {

// The seven menu lines (UTF-8).
extern const std::array<std::string_view, 7> kMainMenuLines;

// Clears the console, shows the menu, reads one of a, b, c, d, e, g, l into
// state.menuLetter and runs that letter's text dialogue.
void showGeneratorMenu(GeneratorState& state);

}  // namespace generator
