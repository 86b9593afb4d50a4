/*
 * Keyboard prompts that leave the key read, and the choices drawn from it, in the shared
 * CollageState.
 */
#include "collage/shell_dialogues.hpp"

#include "common/console_dialogue.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace collage {

using namespace platform::literals;

// The key outlives the call: an "e" that closes the dimension report still ends the program after
// the pass.
char waitForKey(CollageState& state) {
    state.lastKey = platform::readAnyKey();
    return state.lastKey;
}

bool askYesNo(CollageState& state, platform::ScreenText question) {
    common::writeLine(question);
    state.lastKey = common::readKeyFrom("jn");
    return state.lastKey == 'j';
}

// Only "j" after an iteration clears polygonLoaded; otherwise the flag keeps its value.
void askClosingQuestion(CollageState& state, bool afterIteration) {
    const bool fresh = askYesNo(state, " Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?"_cp);
    state.askCollage = fresh;
    if (afterIteration && fresh) state.polygonLoaded = false;
}

// False for any other collage, whatever its mapCount.
bool userCollageEmpty(const CollageState& state) {
    return state.g == kUserCollage && state.mapCount[kUserCollage] == 0;
}

}  // namespace collage
