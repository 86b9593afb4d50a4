#include "collage/collage_program.hpp"

#include "collage/collage_state.hpp"
#include "collage/main_menu.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace collage {
namespace {

using namespace platform::literals;

void setWindow(CollageState& state) {
    const common::UnitWindow unit = common::setUnitWindow(state.windowScale);
    state.window = unit.window;
    state.frame = unit.frame;
}

void dispatch(CollageState& state) {
    switch (state.menuLetter) {
        default:
            break;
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
        state.mapCount[kUserCollage] = state.hg;
        setWindow(state);
        if (state.g == 0) return 0;
        dispatch(state);
    } while (state.lastKey != 'e');
    (void)platform::readKey();
    return 0;
}

}  // namespace collage
