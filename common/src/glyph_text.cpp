// Picture texts: the program's own glyphs for codes 32..64 as opaque cells,
// the graphics font for everything else.
#include "common/glyph_text.hpp"

#include <string>

#include "common/screen.hpp"
#include "platform/console.hpp"
#include "platform/graphics.hpp"

namespace common {

namespace {

// The table's layout rests on these bounds: a code's shape sits at index code - kFirstCode, so the
// range and the 33 rows of kShapes must change together.
constexpr int kFirstCode = 32;
constexpr int kLastCode = 64;
constexpr int kCellSize = 8;

using Shape = std::array<std::uint8_t, 8>;

// Rows 0..7 of the glyphs for codes 32..64, bit 7 = column 0.
constexpr std::array<Shape, 33> kShapes = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 32 blank
    {0x30, 0x78, 0x78, 0x30, 0x30, 0x00, 0x30, 0x00},  // 33 !
    {0x6C, 0x6C, 0x6C, 0x00, 0x00, 0x00, 0x00, 0x00},  // 34 "
    {0x6C, 0x6C, 0xFE, 0x6C, 0xFE, 0x6C, 0x6C, 0x00},  // 35 #
    {0x10, 0x7C, 0xC0, 0x78, 0x06, 0xF8, 0x30, 0x00},  // 36 $
    {0x00, 0xC6, 0xCC, 0x18, 0x30, 0x66, 0x86, 0x00},  // 37 %
    {0x38, 0x6C, 0x38, 0x76, 0xDC, 0xCC, 0x76, 0x00},  // 38 &
    {0x20, 0x60, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00},  // 39 '
    {0x18, 0x30, 0x60, 0x60, 0x60, 0x30, 0x18, 0x00},  // 40 (
    {0x60, 0x30, 0x18, 0x18, 0x18, 0x30, 0x60, 0x00},  // 41 )
    {0x00, 0x66, 0x3C, 0xFF, 0x3C, 0x66, 0x00, 0x00},  // 42 *
    {0x00, 0x30, 0x30, 0xFC, 0x30, 0x30, 0x00, 0x00},  // 43 +
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x30, 0x60},  // 44 ,
    {0x00, 0x00, 0x00, 0xFC, 0x00, 0x00, 0x00, 0x00},  // 45 -
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x30, 0x00},  // 46 .
    {0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x80, 0x00},  // 47 /
    {0x3C, 0xC3, 0xC3, 0xC3, 0xC3, 0xC3, 0xFC, 0x00},  // 48 0
    {0x30, 0x70, 0x30, 0x30, 0x30, 0x30, 0xFC, 0x00},  // 49 1
    {0x78, 0xCC, 0x0C, 0x38, 0x60, 0xFC, 0xFC, 0x00},  // 50 2
    {0x78, 0xCC, 0x0C, 0x38, 0x0C, 0xCC, 0x78, 0x00},  // 51 3
    {0x1C, 0x3C, 0x6C, 0xCC, 0xFE, 0x0C, 0x1E, 0x00},  // 52 4
    {0xFC, 0xC0, 0xF8, 0x0C, 0x0C, 0xCC, 0x78, 0x00},  // 53 5
    {0x38, 0x60, 0xC0, 0xF8, 0xCC, 0x8C, 0xF8, 0x00},  // 54 6
    {0xFC, 0xCC, 0x0C, 0x18, 0x30, 0x30, 0x30, 0x00},  // 55 7
    {0x78, 0xCC, 0xCC, 0x78, 0xCC, 0xCC, 0x78, 0x00},  // 56 8
    {0x78, 0xCC, 0xCC, 0x7C, 0x0C, 0x18, 0x70, 0x00},  // 57 9
    {0x00, 0x30, 0x30, 0x00, 0x00, 0x30, 0x30, 0x00},  // 58 :
    {0x00, 0x30, 0x30, 0x00, 0x00, 0x30, 0x30, 0x60},  // 59 ;
    {0x18, 0x30, 0x60, 0xC0, 0x60, 0x30, 0x18, 0x00},  // 60 <
    {0x00, 0x00, 0xFC, 0x00, 0x00, 0xFC, 0x00, 0x00},  // 61 =
    {0x60, 0x30, 0x18, 0x0C, 0x18, 0x30, 0x60, 0x00},  // 62 >
    {0x78, 0xFC, 0x0C, 0x18, 0x30, 0x00, 0x30, 0x00},  // 63 ?
    {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00},  // 64 bar, columns 3 and 4
}};

bool inTable(int code) { return code >= kFirstCode && code <= kLastCode; }

// Paints the whole 8x8 cell of a table glyph: set pixels in the table's
// colour, the others 0.
void plotCell(const GlyphTable& table, int code, int x, int y) {
    // Unset pixels are written too, so the cell replaces whatever the picture showed there.
    for (int row = 0; row < kCellSize; ++row)
        for (int column = 0; column < kCellSize; ++column)
            platform::putPixel(x + column, y + row, table.at(code, row, column));
}

// The one-character view points at the parameter, so it is valid only during this call.
void drawFontCharacter(char byte, int x, int y) {
    platform::outTextXY(x, y, platform::screenBytes(std::string_view(&byte, 1)));
}

}  // namespace

const std::array<std::uint8_t, 8>& glyphShape(int code) {
    // A code outside the table gets the blank shape at index 0, so the returned reference is valid
    // for any code.
    return kShapes[static_cast<std::size_t>(inTable(code) ? code - kFirstCode : 0)];
}

// Expands the bit shapes to one value per pixel, 64 per glyph. Code 48, row 2, column 1 lands at
// (48 - 32) * 64 + 2 * 8 + 1 = 1041; its row byte 0xC3 has bit 0x40 set, so the value there is the
// colour.
void fillGlyphTable(int colour, GlyphTable& table) {
    table.values.fill(0);
    const auto value = static_cast<std::int16_t>(colour);
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const Shape& shape = kShapes[static_cast<std::size_t>(code - kFirstCode)];
        for (int row = 0; row < kCellSize; ++row)
            for (int column = 0; column < kCellSize; ++column)
                if (shape[static_cast<std::size_t>(row)] & (0x80u >> column))
                    table.values[static_cast<std::size_t>((code - kFirstCode) * 64 + row * 8 + column)] = value;
    }
}

// Draws the text character by character and leaves the table filled with this colour. The drawing
// colour is put back at the end; a background set to white stays.
void drawGlyphText(platform::ScreenText text, int x, int y, int colour, GlyphTable& table, GlyphBackground background) {
    if (background == GlyphBackground::setWhite) platform::setBackgroundColour(15);
    const int saved = platform::colour();
    platform::setColour(colour);
    // The table holds colours, not just shapes, so it has to be refilled before cells are painted
    // in another colour.
    fillGlyphTable(colour, table);
    const std::string_view bytes = text.bytes();
    const int charWidth = screenMetrics().charWidth;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps codes from 128 up positive. Code 64 has a shape in the table, but text
        // takes it from the font, hence the limit of 63 below in place of inTable.
        const int code = static_cast<unsigned char>(bytes[i]);
        // The index alone fixes the place: font characters step by charWidth, table cells by 8
        // pixels.
        const int offset = static_cast<int>(i);
        // Codes below 32 have no table glyph; like the letters they come
        // from the font.
        if (code > 63 || code < kFirstCode)
            drawFontCharacter(bytes[i], x + offset * charWidth, y);
        else
            plotCell(table, code, x + offset * kCellSize, y);
    }
    // After the letters drawn one by one: the text as a whole is the
    // picture's last one.
    platform::noteDrawnText(bytes);
    // Comes after the last font character, since those are drawn in the current colour.
    platform::setColour(saved);
}

void drawGlyphTexts(std::span<const ColumnText> texts, int y, int colour, GlyphTable& table) {
    const int charWidth = screenMetrics().charWidth;
    // The column of a text counts character widths, not pixels. The table is refilled for each
    // text.
    for (const ColumnText& t : texts) drawGlyphText(t.text, t.column * charWidth, y, colour, table);
}

// Draws the formatted number in cells of 8 pixels, letters included: the text "12.5" at x = 100
// has its characters at 100, 108, 116 and 124.
void drawGlyphNumber(double value, int width, int decimals, int x, int y, int colour, GlyphTable& table) {
    const int saved = platform::colour();
    // Needed for the letters only; the table cells carry the colour themselves.
    platform::setColour(colour);
    fillGlyphTable(colour, table);
    // A negative number of decimals counts as 0. Blanks in the text are painted as empty cells and
    // so wipe what an earlier number left there.
    const std::string text = platform::formatFixed(value, width, decimals < 0 ? 0 : decimals);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        const int cellX = x + static_cast<int>(i) * kCellSize;
        // Digits, sign and decimal point all lie within codes 32..64.
        if (inTable(code)) {
            plotCell(table, code, cellX, y);
        } else {
            // Only "NaN"/"Inf" bring letters: an empty cell with the letter
            // of the font in it.
            plotCell(table, kFirstCode, cellX, y);
            drawFontCharacter(text[i], cellX, y);
        }
    }
    platform::setColour(saved);
}

}  // namespace common
