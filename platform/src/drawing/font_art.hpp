// Glyphs of the 8x8 font written as pictures: eight rows of eight cells,
// '#' a set pixel and '.' an unset one, row 0 at the top. The rows are
// checked and packed into bytes (bit 7 = leftmost column) at compile time.
#pragma once

#include "platform/font.hpp"

namespace platform::detail {

struct GlyphArt {
    unsigned char code;
    Glyph8x8 rows;

    consteval GlyphArt(unsigned char glyphCode, const char (&art)[65]) : code(glyphCode), rows(pack(art)) {}

private:
    static consteval Glyph8x8 pack(const char (&art)[65]) {
        Glyph8x8 rows{};
        for (int row = 0; row < 8; ++row) {
            unsigned bits = 0;
            for (int column = 0; column < 8; ++column) {
                const char cell = art[row * 8 + column];
                if (cell != '#' && cell != '.') throw "glyph art uses only '#' and '.'";
                bits = (bits << 1) | (cell == '#' ? 1u : 0u);
            }
            rows[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(bits);
        }
        return rows;
    }
};

}  // namespace platform::detail
