/*
 * Asks the main-menu questions on the text screen and leaves the answers in CollageState, so that
 * the caller gets back just one letter for the activity to run. The collage number g steers the
 * path: it decides whether the menu goes on at all, whether an angle and a centre are asked for,
 * and which letters are accepted. Map count, polygon activity and initial set are asked last,
 * because they depend on the letter.
 */
#include "collage/main_menu.hpp"

#include <array>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "common/console_dialogue.hpp"
#include "common/numbered_menu.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace collage {
namespace {

using namespace platform::literals;

using common::writeLine;

// The predicate is always true, so no range is checked here; callers take whatever number the
// field yields.
void readAnyReal(int width, int decimals, double& value) {
    common::readRealFieldAtCursor(width, decimals, value, [](double) { return true; });
}

void chooseCollage(CollageState& state) {
    static const std::array<std::string, 7> lines = {
        " Auswahl (g) der Collage für die"_cp,     " Grenzmenge: Farn ................ 1"_cp,
        "             Blatt ............... 2"_cp, "             Drache .............. 3"_cp,
        "             Gras ................ 4"_cp, "             selbstdefiniert ..... 5"_cp,
        " Programmende .................... 0"_cp,
    };
    for (const auto& line : lines) writeLine(line);
    platform::lineEnd();
    platform::writeText(" gewählt wird g = "_cp);
    // 0 is allowed because it ends the program; runMainMenu tests for it before g is used as a
    // collage number.
    common::readIntInRange(1, state.g, 0, kCollageCount);
    platform::lineEnd();
}

// "Gras": the angle (the field starts from 0 every time) and the centre.
void readGrassParameters(CollageState& state) {
    platform::lineEnd();
    writeLine(" Drehungswinkel (in Graden)");
    platform::writeText("                 phi = ");
    double degrees = 0.0;
    readAnyReal(3, 0, degrees);
    // phi is kept in radians: 90 typed gives 90 * pi / 180, about 1.5708.
    state.phi = degrees * std::numbers::pi / 180.0;
    platform::lineEnd();
    platform::writeText(" Drehzentrum d: d[1] = ");
    readAnyReal(6, 2, state.rotationCentre.x);
    platform::lineEnd();
    platform::writeText("                d[2] = ");
    readAnyReal(6, 2, state.rotationCentre.y);
    platform::lineEnd();
}

// The user collage gets eight lines above the three common ones. The lines are only text, so a new
// entry also needs its letter in the key set below.
char chooseProcessing(const CollageState& state) {
    platform::clearText();
    platform::lineEnd();
    writeLine(" Auswahl der Bearbeitung:");
    if (state.g == kUserCollage) {
        static const std::array<std::string, 8> userLines = {
            "              Collage einlesen ......... r)"_cp, "              Collage-Konstruktion ..... c)"_cp,
            "              Collage speichern ........ s)"_cp, "              Collage löschen .......... l)"_cp,
            "              Abbildungskonstruktion ... k)"_cp, "              Abbildungseingabe ........ e)"_cp,
            "              Abbildungsübernahme ...... n)"_cp, "              Polygon-Initiator ........ p)"_cp,
        };
        for (const auto& line : userLines) writeLine(line);
    }
    writeLine("              Abbildungsdaten .......... d)");
    writeLine("              Bildpunkte ............... b)");
    writeLine("              Iterationsgraphik ........ i)");
    platform::lineEnd();
    platform::writeText(" gewählt wird: "_cp);
    // "u" (backward images) is accepted for the built-in collages without
    // being listed.
    const char letter = common::readKeyFrom(state.g == kUserCollage ? "bcdeiklnprs" : "bdiu");
    platform::writeChar(letter);
    platform::lineEnd();
    return letter;
}

// Asked for the letters e, k and n. The polygon is emptied but polygonLoaded is not touched, so a
// reader of that flag has to look at the vertex count too.
void askMapCount(CollageState& state) {
    resetPolygon(state.polygon);
    platform::lineEnd();
    platform::writeText(" Bisherige Anzahl der Collage-Komponenten: hg = ");
    platform::writeInt(state.hg);
    platform::lineEnd();
    platform::writeText(" Erwünschte Anzahl der Collage-Komponenten hg = "_cp);
    common::readIntInRange(1, state.hg, 1, kMaxUserMaps);
    platform::lineEnd();
}

void choosePolygonActivity(CollageState& state) {
    platform::lineEnd();
    writeLine(" Polygonkonstruktion ............. c");
    writeLine(" Polygon einlesen ................ r");
    writeLine(" Polygon löschen ................. l"_cp);
    // Nothing happens to the polygon here; the letter is only left in polygonLetter.
    state.polygonLetter = common::readKeyFrom("clr");
}

void chooseInitialSet(CollageState& state) {
    // Not static like the other lists, because a line may be appended below and a static list
    // would grow with every call.
    std::vector<std::string> lines = {
        " Ausgangsmenge:"_cp,
        " Rand Einheitsquadrat ..... 1"_cp,
        " volles Einheitsquadrat ... 2"_cp,
        " Viertelkreis ............. 3"_cp,
        " Vollkreis ................ 4"_cp,
        " Dreieck .................. 5"_cp,
        " Zufallsmenge ............. 6"_cp,
        " Rand Mittelquadrat ....... 7"_cp,
        " volles Mittelquadrat ..... 8"_cp,
        " Einheitsintervall ........ 9"_cp,
        " Polygon ................. 10"_cp,
    };
    // A notice without a number of its own, so the accepted range stays 1..10.
    if (state.polygonLoaded) lines.push_back(" ein Ausgangs-Polygon ist bereits gespeichert");
    common::runNumberedMenu(lines, " gewählt wird am = "_cp, state.am, 1, 10);
}

}  // namespace

void resetPolygon(Polygon& polygon) { polygon = Polygon{}; }

char runMainMenu(CollageState& state) {
    // An h left over from another collage could be above the map count of the one chosen now.
    state.h = 1;
    platform::clearText();
    platform::lineEnd();
    // Without the question, g keeps its value from before, and the tests below work with that.
    if (state.askCollage) chooseCollage(state);
    // Must come before chooseProcessing, which would offer the built-in letters for g = 0 as well.
    if (state.g == 0) {
        state.menuLetter = 'z';
        return 'z';
    }
    // Asked on each pass with g = 4, even if g was kept, so angle and centre are typed anew.
    if (state.g == 4) readGrassParameters(state);
    const char letter = chooseProcessing(state);
    state.menuLetter = letter;
    if (state.g == kUserCollage && (letter == 'e' || letter == 'k' || letter == 'n')) askMapCount(state);
    if (state.g == kUserCollage && letter == 'p') choosePolygonActivity(state);
    platform::lineEnd();
    if (letter == 'i') chooseInitialSet(state);
    return letter;
}

}  // namespace collage
