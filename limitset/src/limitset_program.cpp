/*
 * Runs the menus and the chosen activity in turn, all on one state record. Each activity leaves
 * its last key there, and "e" ends the loop.
 */
#include "limitset/limitset_program.hpp"

#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "limitset/dimension_page.hpp"
#include "limitset/limitset_state.hpp"
#include "limitset/map_output.hpp"
#include "limitset/stage_loop.hpp"
#include "limitset/system_menu.hpp"
#include "platform/keyboard.hpp"

namespace limitset {

int runLimitSetProgram() {
    common::startGraphics();
    LimitSetState state;
    state.metrics = common::screenMetrics();
    do {
        runSystemMenu(state);
        if (state.systemNumber > 0) {
            chooseActivity(state);
            if (state.menuLetter == 'i') runInitialSetMenu(state);
        }
        const common::UnitWindow unit = common::setUnitWindow(1.0);
        state.window = unit.window;
        state.frame = unit.frame;
        // Tested before the switch, because with system 0 no activity was chosen and menuLetter is
        // still that of the previous round.
        if (state.systemNumber == 0) return 0;
        switch (state.menuLetter) {
            case 'i': runIteration(state); break;
            case 'a': runMapOutput(state); break;
            // chooseActivity lets only i, a or d through, so this is d.
            default: runDimensionPage(state); break;
        }
    } while (state.lastKey != 'e');
    (void)platform::readAnyKey();
    return 0;
}

}  // namespace limitset
