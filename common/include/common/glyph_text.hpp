// Picture texts: digits and signs (codes 32..64) from the program's glyph
// table as opaque 8x8 cells, everything else from the graphics font
// (transparent).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/screen_text.hpp"

namespace common {

struct GlyphTable {
    std::array<std::int16_t, 33 * 64> values{};  // glyph (code - 32), row, column
    std::int16_t at(int code, int row, int column) const { return values[(code - 32) * 64 + row * 8 + column]; }
};

// The affine programs set background 15 when drawing glyph text; the
// quadratic ones leave the background alone.
enum class GlyphBackground { setWhite, keep };

void fillGlyphTable(int colour, GlyphTable& table);
void drawGlyphText(platform::ScreenText text, int x, int y, int colour, GlyphTable& table,
                   GlyphBackground background = GlyphBackground::setWhite);
void drawGlyphNumber(double value, int width, int decimals, int x, int y, int colour, GlyphTable& table);

// A glyph text at a character column, for rows of texts such as the key
// lines under a stage picture.
struct ColumnText {
    int column;
    platform::ScreenText text;
};
// Each text at x = column * charWidth on pixel row y, in the colour.
void drawGlyphTexts(std::span<const ColumnText> texts, int y, int colour, GlyphTable& table);

// The shape of a glyph cell of the table (codes 32..64), bit 7 = column 0.
const std::array<std::uint8_t, 8>& glyphShape(int code);

}  // namespace common
