/*
 * Runs the collage program as a loop of menu, command and exit check, with one CollageState passed
 * by reference through all of it. After each menu the map count and the window are set afresh,
 * then dispatch picks the command by menuLetter. Commands that draw or list existing maps stop
 * with a message when the user collage is empty. The loop ends when a pass leaves 'e' in lastKey,
 * so a key read deep inside a command can end the program.
 */
#include "collage/collage_program.hpp"

#include <string_view>

#include "collage/coefficient_entry.hpp"
#include "collage/collage_state.hpp"
#include "collage/collage_store.hpp"
#include "collage/iteration_graphics.hpp"
#include "collage/main_menu.hpp"
#include "collage/map_construction.hpp"
#include "collage/map_data.hpp"
#include "collage/map_transfer.hpp"
#include "collage/polygon_drawing.hpp"
#include "collage/polygon_store.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace collage {
namespace {

using namespace platform::literals;

// Window and frame are taken from the same setUnitWindow call and replaced together, so neither is
// left over from an older setting.
void setWindow(CollageState& state) {
    const common::UnitWindow unit = common::setUnitWindow(1.0);
    state.window = unit.window;
    state.frame = unit.frame;
}

constexpr platform::ScreenText kNoMaps = " Es sind noch keine Collage-Abbildungen eingegeben!";

// A message as a line, then a key wait (lastKey).
void tell(CollageState& state, platform::ScreenText bytes) {
    common::writeLine(bytes);
    waitForKey(state);
}

// "p": build, load or keep the polygon, then show the collage's construction.
void runPolygonInitiator(CollageState& state) {
    switch (state.polygonLetter) {
        case 'c':
            constructAndStorePolygon(state);
            state.polygonLoaded = true;
            break;
        // The result is dropped because polygonLoaded, tested below, alone decides whether the
        // construction is shown.
        case 'r': (void)loadStoredPolygon(state); break;
        default: break;
    }
    if (!state.polygonLoaded) {
        tell(state, " Es ist kein Polygon geladen!");
        return;
    }
    showUserConstructionUntilKey(state);
}

void dispatch(CollageState& state) {
    switch (state.menuLetter) {
        case 'i':
            if (userCollageEmpty(state)) {
                tell(state, kNoMaps);
                break;
            }
            runIterationGraphics(state);
            // "e" in the picture ends the program without the question.
            if (state.lastKey != 'e') askClosingQuestion(state, true);
            break;
        case 'b':
        case 'u':
            if (userCollageEmpty(state)) {
                tell(state, kNoMaps);
                break;
            }
            runPolygonImageDialogue(state, state.menuLetter == 'u');
            askClosingQuestion(state);
            break;
        case 'k':
            // The table holds maps 1..5: with five maps the construction
            // runs for a map that replaces one of them.
            if (state.mapCount[kUserCollage] >= kMaxUserMaps) {
                platform::clearText();
                platform::lineEnd();
                tell(state, " Es sind bereits 5 Affinitäten eingegeben"_cp);
            } else {
                // With two maps present the count becomes 3 and h = 3, the slot after the last one
                // in use.
                ++state.mapCount[kUserCollage];
                state.h = state.mapCount[kUserCollage];
            }
            runThreePointConstruction(state);
            break;
        case 'c':
            runCollageConstruction(state);
            state.hg = state.mapCount[kUserCollage];
            state.polygonLoaded = true;
            break;
        case 'd':
            if (userCollageEmpty(state)) {
                tell(state, " Es ist noch keine Collage eingegeben!");
                break;
            }
            runMapData(state);
            askClosingQuestion(state);
            break;
        case 'e':
            if (runCoefficientEntry(state, 0, state.mapCount[kUserCollage]) == 'k') runDimensionReport(state);
            break;
        case 'n':
            runMapTransfer(state);
            // The loop tests lastKey after dispatch; setting 'm' here keeps a key left over from
            // the transfer from ending the program.
            state.lastKey = 'm';
            break;
        case 's':
            saveCollage(state);
            askClosingQuestion(state);
            break;
        case 'r':
            if (loadCollage(state)) state.polygonLoaded = true;
            // Done even when loadCollage returns false: the maps may have been read and hg set
            // although the polygon file failed.
            state.mapCount[kUserCollage] = state.hg;
            break;
        case 'l': deleteCollage(state); break;
        case 'p': runPolygonInitiator(state); break;
        default: break;
    }
}

}  // namespace

int runCollageProgram() {
    common::startGraphics();
    CollageState state;
    state.metrics = common::screenMetrics();
    setWindow(state);
    do {
        runMainMenu(state);
        // The count is taken from hg on every pass, so a change to mapCount alone does not outlive
        // the command; case 'c' copies it to hg for that reason.
        state.mapCount[kUserCollage] = state.hg;
        setWindow(state);
        // This exit skips both the command and the final key wait.
        if (state.g == 0) return 0;
        dispatch(state);
    } while (state.lastKey != 'e');
    (void)platform::readAnyKey();
    return 0;
}

}  // namespace collage
