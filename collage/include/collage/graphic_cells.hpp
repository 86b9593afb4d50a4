// Texts on the collage program's graphics screens at positions given in
// character cells: cell (a, b) is the pixel (a * charWidth, b * charHeight).
#pragma once

#include <string_view>

#include "collage/collage_state.hpp"
#include "platform/screen_text.hpp"

namespace collage {

// Glyph text (code page 437) with its top left corner at cell (a, b).
void drawCellText(CollageState& state, platform::ScreenText bytes, int a, int b, int colour);
// A glyph number (width, decimals) at cell (a, b).
void drawCellNumber(CollageState& state, double value, int width, int decimals, int a, int b, int colour);
// "Clear box (a, b)": the rectangle from (0, 0) to cell (a, b).
void clearCellBox(const CollageState& state, int a, int b);

// Screen position of a world point in the program's window.
int screenColumn(const CollageState& state, double x);
int screenRow(const CollageState& state, double y);

}  // namespace collage
