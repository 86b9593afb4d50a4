#include "limitset/map_output.hpp"

#include "affine/dimension.hpp"
#include "affine/map_report.hpp"
#include "common/input_fields.hpp"
#include "limitset/catalogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace limitset {

using namespace platform::literals;

std::int16_t chooseMapToShow(LimitSetState& state, double sc) {
    platform::clearText();
    platform::lineEnd();
    catalogueMap(state, state.mapIndex);
    platform::writeText(" Verkürzungsfaktor der Collage: sc ≤ "_cp);
    platform::writeReal(sc, 4, 2);
    platform::lineEnd();
    platform::writeText(" Anzahl der Collage-Abbildungen hg = "_cp);
    platform::writeInt(state.mapCount);
    platform::lineEnd();
    platform::writeText(" Ausgegeben wird die Abbildung mit der Nummer h = "_cp);
    const int column = platform::cursorColumn();
    const int row = platform::cursorRow();
    do {
        common::readIntField(column, row, 1, state.mapIndex);
    } while (state.mapIndex < 1 || state.mapIndex > state.mapCount);
    platform::lineEnd();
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
        platform::writeText(" Ausgabe einer weiteren Collage-Abbildung (j/n) ?"_cp);
        platform::lineEnd();
        do {
            state.lastKey = platform::readKey();
        } while (state.lastKey != 'j' && state.lastKey != 'n');
    } while (state.lastKey != 'n');
}

}  // namespace limitset
