/*
 * Converts character cells and world coordinates to screen pixels, using the metrics and window in
 * CollageState, and leaves the drawing to the common routines. Both must be set before these
 * calls.
 */
#include "collage/graphic_cells.hpp"

#include "common/glyph_text.hpp"
#include "common/screen.hpp"

namespace collage {

void drawCellText(CollageState& state, platform::ScreenText bytes, int a, int b, int colour) {
    common::drawGlyphText(bytes, a * state.metrics.charWidth, b * state.metrics.charHeight, colour, state.glyphs);
}

void drawCellNumber(CollageState& state, double value, int width, int decimals, int a, int b, int colour) {
    common::drawGlyphNumber(value, width, decimals, a * state.metrics.charWidth, b * state.metrics.charHeight, colour,
                            state.glyphs);
}

// The box starts at the screen origin: with cells of 8 by 16 pixels, a = 10 and b = 2 give the
// corner (80, 32).
void clearCellBox(const CollageState& state, int a, int b) {
    common::clearBox(0, 0, a * state.metrics.charWidth, b * state.metrics.charHeight);
}

int screenColumn(const CollageState& state, double x) {
    return common::worldToScreenX(state.window.xmin, state.window.xmax, x);
}

int screenRow(const CollageState& state, double y) {
    return common::worldToScreenY(state.window.ymin, state.window.ymax, y);
}

}  // namespace collage
