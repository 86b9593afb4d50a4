/*
 * Prints the menu on the text screen and leaves one letter in state.menuLetter for the caller to
 * dispatch on. Two choices ask more before returning: k edits escape radius and time, u asks where
 * the constant comes from.
 */
#include "juliainverse/main_menu.hpp"

#include "common/console_dialogue.hpp"
#include "common/input_fields.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace juliainverse {

using platform::literals::operator""_cp;

const std::array<platform::ScreenText, 8> kJuliaMenuLines = {
    " Zykloide .................. z", " Galeriemenge .............. g", " Konstanteneingabe ......... k",
    " Fixpunkturbilder .......... u", " Iteration ................. i", " zero-Orbit ................ o",
    " Galeriedaten .............. d", " Programm-Ende: ............ e",
};

void showJuliaMenu(JuliaState& state) {
    platform::clearText();
    platform::lineEnd();
    common::writeLine(" Auswahlmenu:");
    for (const platform::ScreenText line : kJuliaMenuLines) common::writeLine(line);
    platform::lineEnd();
    state.menuLetter = common::readKeyFrom("degikouz");
    if (state.menuLetter == 'k') {
        enterEscapeParameters(state.escapeRadius, state.escapeTime);
    } else if (state.menuLetter == 'u') {
        platform::writeText(" für Galeriemengen oder Konstanteneingabe (g/k)?"_cp);
        state.lastKey = common::readKeyFrom("gk");
        // From here on u means a typed constant and v one from the gallery; v is not among the
        // keys accepted above, so it arises only here.
        state.menuLetter = state.lastKey == 'k' ? 'u' : 'v';
    }
}

// The field predicates accept every number, so the j/n question is the only check made here; n
// asks for both values again. The caller's variables are written directly.
void enterEscapeParameters(double& escapeRadius, std::int16_t& escapeTime) {
    platform::lineEnd();
    char answer = 0;
    do {
        platform::writeText(" Fluchtradius r = ");
        common::readRealFieldAtCursor(3, 1, escapeRadius, [](double) { return true; });
        platform::lineEnd();
        platform::writeText(" Fluchtzeit n = ");
        common::readIntFieldAtCursor(4, escapeTime, [](std::int16_t) { return true; });
        platform::lineEnd();
        common::writeLine(" akzeptabel (j/n)?");
        answer = common::readKeyFrom("jn");
    } while (answer != 'j');
}

}  // namespace juliainverse
