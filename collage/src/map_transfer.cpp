/*
 * Takes maps from the built-in collages into the user's own: each passes through workMap to
 * acceptAndStore, which asks whether and where to keep it.
 */
#include "collage/map_transfer.hpp"

#include "collage/builtin_collages.hpp"
#include "collage/map_construction.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace collage {

using namespace platform::literals;

void runMapTransfer(CollageState& state) {
    state.g = 1;
    do {
        platform::lineEnd();
        platform::writeText(" Übernommen wird eine Abbildung aus Collage Nummer g = "_cp);
        common::readIntInRange(1, state.g, 1, kBuiltinCollageCount);
        // The limit for h depends on the g just read, so the order of the two questions matters.
        const int count = builtinMapCount(state.g);
        platform::lineEnd();
        platform::writeText(" und zwar die Abbildung mit der Nummer h = ");
        common::readIntInRange(1, state.h, 1, count);
        platform::lineEnd();
        collageMap(state, state.g, state.h, 0.0, state.workMap);
        // The source number h is also the proposed slot.
        acceptAndStore(state, 0, count);
    } while (askYesNo(state, " Noch eine Übernahme (j/n) ?"_cp));
    state.lastKey = 'm';
}

}  // namespace collage
