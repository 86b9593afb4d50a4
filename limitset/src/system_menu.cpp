/*
 * Runs the German console menus that fill a LimitSetState: the system, what to do with it, and the
 * initial set. The three public functions share only that state, and its current values are what
 * the number fields offer, so an earlier answer comes back unless it is reset. The system menu
 * asks for a parameter right after the choice, since prompt and range depend on the number just
 * entered.
 */
#include "limitset/system_menu.hpp"

#include <array>
#include <numbers>
#include <string>
#include <string_view>

#include "common/console_dialogue.hpp"
#include "common/numbered_menu.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace limitset {
namespace {

using namespace platform::literals;

void readParameters(LimitSetState& state) {
    switch (state.systemNumber) {
        case 15:
            platform::writeText(" Wähle den Parameter t im Intervall [1,1.0319]: t = "_cp);
            common::readRealInRange(6, 4, state.paramT, 1.0, 1.0319);
            platform::lineEnd();
            break;
        case 16:
            platform::writeText(" Wähle den Parameter t im Intervall [1,1.244]: t = "_cp);
            common::readRealInRange(6, 4, state.paramT, 1.0, 1.244);
            platform::lineEnd();
            break;
        case 17:
            platform::writeText(" Wähle den Winkel phi im Intervall [0°,45°]: phi = "_cp);
            common::readRealInRange(2, 0, state.angleDegrees, 0.0, 45.0);
            // The state keeps the degrees as well, so the next pass can offer them again, and the
            // radians are derived anew from them: 45 gives 45 * pi / 180 = 0.7854.
            state.paramPhi = state.angleDegrees * std::numbers::pi / 180.0;
            platform::lineEnd();
            break;
        default: break;
    }
}

}  // namespace

void runSystemMenu(LimitSetState& state) {
    // Both t ranges start at 1. Without this reset a t of 1.2 left by system 16 would be offered
    // to system 15, whose range ends at 1.0319.
    state.paramT = 1.0;
    // clang-format off
    static const std::array<std::string, 11> lines = {
        " Grenzmenge:"_cp,
        " Koch-Kurve ................ 1; Zweig ..................11;"_cp,
        " Kurz-Fraktal .............. 2; Baum .................. 12;"_cp,
        " Sierpinski-Dreieck (gls.) . 3; Blatt ................. 13;"_cp,
        " Sierpinski-Dreieck (rw.) .. 4; Barnsley-Fan........... 14;"_cp,
        " Cantor-Staub .............. 5; Pentagon-Schneeflocke . 15;"_cp,
        " Sierpinski-Teppich ........ 6; Dreifach-Kontinent .... 16;"_cp,
        " Kreuz .............. ...... 7; Gras im Wind .......... 17;"_cp,
        " Ornament .................. 8; Programm-Ende ......... 0;"_cp,
        " Antenne ................... 9;"_cp,
        " Ziergarten ................10;"_cp,
    };
    // clang-format on
    common::runNumberedMenu(lines, " Gewählt wird g = "_cp, state.systemNumber, 0, 17);
    // Asks nothing for 0 (end of program) or for systems 1 to 14.
    readParameters(state);
    platform::lineEnd();
}

void chooseActivity(LimitSetState& state) {
    common::writeLine(" Iteration ................. i"_cp);
    common::writeLine(" Abbildungs-Ausgabe ........ a"_cp);
    common::writeLine(" Dimension ................. d"_cp);
    // Other keys are passed over, so key is one of these three letters.
    const char key = common::readKeyFrom("iad");
    state.menuLetter = key;
    state.lastKey = key;
}

void runInitialSetMenu(LimitSetState& state) {
    // clang-format off
    static const std::array<std::string, 10> lines = {
        " Ausgangsmenge: Quadratrand groß........ 1"_cp,
        "                Vollquadrat groß........ 2"_cp,
        "                gls.Dreieck ............ 3"_cp,
        "                rw. Dreieck ............ 4"_cp,
        "                Vollkreis .............. 5"_cp,
        "                Viertelkreis ........... 6"_cp,
        "                Zufallsmenge ........... 7"_cp,
        "                Quadratrand klein ...... 8"_cp,
        "                Vollquadrat klein ...... 9"_cp,
        "                Einheitsintervall ......10"_cp,
    };
    // clang-format on
    common::runNumberedMenu(lines, " Gewählt wird am = "_cp, state.initialSetNumber, 1, 10);
    // Only the random set needs a density: n = 4 keeps about one pixel in four, n = 1 keeps them
    // all. The lower bound also rules out zero.
    if (state.initialSetNumber == 7) {
        platform::writeText(" Dichte der Menge 1/n: n = "_cp);
        common::readIntInRange(2, state.density, 1, 32767);
    }
}

}  // namespace limitset
