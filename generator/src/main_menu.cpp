/*
 * Shows the main menu, reads one letter and runs the dialogue that collects the input for that
 * choice. The letter stays in state.menuLetter, by which the program loop then picks the picture
 * or calculation; b and e need no dialogue at this point.
 */
#include "generator/main_menu.hpp"

#include "common/console_dialogue.hpp"
#include "generator/cantor.hpp"
#include "generator/curve_dialogues.hpp"
#include "generator/dimension_dialogue.hpp"
#include "generator/lebesgue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace generator {

// clang-format off
const std::array<std::string_view, 7> kMainMenuLines = {
    " Cantor-Menge ........................ c",
    " Aufruf eines Generators ............. a",
    " Konstruktion eines Generators ....... g",
    " Lebesgue-Funktion ................... l",
    " Bilddaten ändern .................... b",
    " Dimension ........................... d",
    " Programm-Ende ....................... e",
};
// clang-format on

void showGeneratorMenu(GeneratorState& state) {
    // Cleared before any dialogue runs, so that a setting from the previous picture cannot affect
    // the next.
    state.dragonMode = false;
    state.openEnd = false;
    platform::clearText();
    platform::lineEnd();
    for (std::string_view line : kMainMenuLines) common::writeLine(platform::toCp437(line));
    platform::lineEnd();
    // These letters must agree with the menu lines, and a new one also needs its case in the
    // program loop.
    state.menuLetter = common::readKeyFrom("abcdegl");
    platform::clearText();
    platform::lineEnd();
    switch (state.menuLetter) {
        case 'a': chooseGenerator(state); break;
        case 'g': constructGenerator(state); break;
        case 'c': enterCantorPattern(state); break;
        case 'l': askLebesgueMode(state); break;
        case 'd':
            showDimensionNote();
            platform::readAnyKey();  // the note stays readable until a key
            break;
        default: break;
    }
}

}  // namespace generator
