// Accept and store: the report of a constructed or transferred map, the
// question whether it is acceptable, and the slot it is stored in.
#include <algorithm>
#include <cstddef>

#include "collage/collage_map_report.hpp"
#include "collage/map_construction.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace collage {

using namespace platform::literals;

void acceptAndStore(CollageState& state, int lo, int hi) {
    // The table has slots 0..5 only; a proposal outside the range (map 6
    // after five maps) is brought into it.
    lo = std::max(lo, 0);
    hi = std::clamp(hi, lo, kMaxUserMaps);
    std::int16_t h = static_cast<std::int16_t>(std::clamp<int>(state.h, lo, hi));
    showCollageMapReport(state, state.workMap, h);
    if (!askYesNo(state, " Ist das akzeptabel (j/n) ?")) return;
    platform::lineEnd();
    common::writeLine(" (Abbruch = Übernahme in Abbildung Nummer 0)"_cp);
    platform::writeText(" Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: ");
    common::readIntInRange(1, h, lo, hi);
    platform::lineEnd();
    state.h = h;
    state.userMaps[static_cast<std::size_t>(h)] = state.workMap;
}

}  // namespace collage
