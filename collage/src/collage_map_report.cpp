/*
 * Shows the report of one map and keeps its outcome, the fixed point and the last key, in the
 * collage state for the code that runs next.
 */
#include "collage/collage_map_report.hpp"

#include <cstddef>

#include "affine/map_report.hpp"

namespace collage {

void showCollageMapReport(CollageState& state, const affine::AffineMap& map, int h) {
    const affine::MapReportContext context{affine::ReportForm::collage, h, state.window, state.frame, &state.glyphs};
    const affine::MapReportResult result = affine::showMapReport(map, context);
    state.zf = result.fixedPoint;
    state.lastKey = result.lastKey;
    // The range test guards the table index: for any other h the report is shown but no factor is
    // stored.
    if (state.modeKey == 'k' && h >= 0 && h <= kMaxUserMaps)
        state.mapContractions[static_cast<std::size_t>(h)] = affine::contractionFactor(map.A);
}

}  // namespace collage
