// The two-page report of one map: the text page with matrix, vector,
// determinant, contraction factor and fixed point, and after a key the
// graphics page with the reference triangle and its image.
#pragma once

#include <optional>

#include "affine/affine_map.hpp"
#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"

namespace affine {

enum class ReportForm { limitSet, collage };

struct MapReportContext {
    ReportForm form = ReportForm::limitSet;
    int mapNumber = 0;  // heading of the collage form
    common::WorldWindow window;
    common::UnitFrame frame;
    common::GlyphTable* glyphs = nullptr;
};

// Starts and ends on the text console. Returns the fixed point (empty when
// the map has none). Returns the last key read (the key that closed the
// graphics page).
struct MapReportResult {
    std::optional<Vec2> fixedPoint;
    char lastKey = 0;
};
MapReportResult showMapReport(const AffineMap& map, const MapReportContext& context);

// Text page only (written to the console, no key read); used by the report
// and by tests.
void writeMapReportText(const AffineMap& map, ReportForm form, int mapNumber);

void labelImagePoint(const AffineMap& map, double x, double y, char label, const MapReportContext& context, int& xs,
                     int& ys);

}  // namespace affine
