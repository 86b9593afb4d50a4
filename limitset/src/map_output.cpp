/*
 * Shows reports of single maps of the chosen system until the user declines another. The
 * contraction factor is worked out once from all maps, as the system stays fixed during the loop.
 * Each round then rebuilds the chosen map in currentMap for the report.
 */
#include "limitset/map_output.hpp"

#include "affine/dimension.hpp"
#include "affine/map_choice.hpp"
#include "affine/map_report.hpp"
#include "common/console_dialogue.hpp"
#include "limitset/catalogue.hpp"
#include "platform/cp437.hpp"

namespace limitset {

using namespace platform::literals;

std::int16_t chooseMapToShow(LimitSetState& state, double sc) {
    // An index of 8 kept from system 6 is harmless for system 2: the count becomes 2 and
    // currentMap stays.
    catalogueMap(state, state.mapIndex);  // the count of the system
    affine::chooseMap(affine::MapChoiceForm::limitSet, sc, state.mapCount, 0, state.mapIndex);
    return state.mapIndex;
}

void runMapOutput(LimitSetState& state) {
    const auto maps = systemMaps(state.systemNumber, state.paramT, state.paramPhi);
    const double sc = affine::collageContraction(maps);
    do {
        const std::int16_t h = chooseMapToShow(state, sc);
        catalogueMap(state, h);
        affine::MapReportContext context;
        context.form = affine::ReportForm::limitSet;
        context.window = state.window;
        context.frame = state.frame;
        context.glyphs = &state.glyphs;
        (void)affine::showMapReport(state.currentMap, context);
        state.lastKey = common::answeredYes(" Ausgabe einer weiteren Collage-Abbildung (j/n) ?"_cp) ? 'j' : 'n';
    } while (state.lastKey != 'n');
}

}  // namespace limitset
