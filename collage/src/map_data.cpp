/*
 * Shows reports of the current collage's maps, one chosen map after another, with the contraction
 * computed once before the loop.
 */
#include "collage/map_data.hpp"

#include <vector>

#include "affine/dimension.hpp"
#include "affine/map_choice.hpp"
#include "collage/builtin_collages.hpp"
#include "collage/collage_map_report.hpp"
#include "collage/shell_dialogues.hpp"
#include "platform/console.hpp"

namespace collage {

void runMapData(CollageState& state) {
    const std::vector<affine::AffineMap> maps = collageMaps(state, state.g, state.phi);
    state.sc = affine::collageContraction(maps);
    do {
        affine::chooseMap(affine::MapChoiceForm::output, state.sc, static_cast<int>(maps.size()), state.g, state.h);
        // The report reads workMap, the working copy shared with the constructions, so a map left
        // there earlier is replaced.
        collageMap(state, state.g, state.h, 0.0, state.workMap);
        showCollageMapReport(state, state.workMap, state.h);
        platform::lineEnd();
    } while (askYesNo(state, " Ausgabe einer weiteren Collage-Abbildung (j/n) ?"));
}

}  // namespace collage
