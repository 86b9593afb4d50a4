// The 8x8 font: the glyph pictures of font_ascii_art.hpp and
// font_extended_art.hpp, plus the accented small letters composed from a
// base letter and an accent, packed into one table at compile time.
#include "platform/font.hpp"

#include <array>
#include <cstdint>

#include "drawing/font_art.hpp"
#include "drawing/font_ascii_art.hpp"
#include "drawing/font_extended_art.hpp"

namespace platform {

namespace {

using detail::GlyphArt;
using Font = std::array<Glyph8x8, 256>;

// Accents occupy rows 0 and 1, above the small letters.
// clang-format off
constexpr GlyphArt kGrave{0, "..#....." "...#...." "........" "........" "........" "........" "........" "........"};
constexpr GlyphArt kAcute{0, "....#..." "...#...." "........" "........" "........" "........" "........" "........"};
constexpr GlyphArt kCircumflex{0, "...#...." "..#.#..." "........" "........" "........" "........" "........" "........"};
constexpr GlyphArt kDiaeresis{0, "..#.#..." "........" "........" "........" "........" "........" "........" "........"};
constexpr GlyphArt kTilde{0, "..##.#.." ".#..#..." "........" "........" "........" "........" "........" "........"};
constexpr GlyphArt kCedilla{0, "........" "........" "........" "........" "........" "........" "........" "...#...."};
// The base of í, ì, î and ï: an i without its dot.
constexpr GlyphArt kDotlessI{0, "........" "........" "..##...." "...#...." "...#...." "...#...." "..###..." "........"};
// clang-format on

struct Composition {
    unsigned char code;
    unsigned char base;  // an ASCII letter, or 0 for the dotless i
    const GlyphArt* accent;
};

constexpr Composition kCompositions[] = {
    {0x81, 'u', &kDiaeresis},  {0x82, 'e', &kAcute},     {0x83, 'a', &kCircumflex}, {0x84, 'a', &kDiaeresis},
    {0x85, 'a', &kGrave},      {0x87, 'c', &kCedilla},   {0x88, 'e', &kCircumflex}, {0x89, 'e', &kDiaeresis},
    {0x8A, 'e', &kGrave},      {0x8B, 0, &kDiaeresis},   {0x8C, 0, &kCircumflex},   {0x8D, 0, &kGrave},
    {0x93, 'o', &kCircumflex}, {0x94, 'o', &kDiaeresis}, {0x95, 'o', &kGrave},      {0x96, 'u', &kCircumflex},
    {0x97, 'u', &kGrave},      {0x98, 'y', &kDiaeresis}, {0xA0, 'a', &kAcute},      {0xA1, 0, &kAcute},
    {0xA2, 'o', &kAcute},      {0xA3, 'u', &kAcute},     {0xA4, 'n', &kTilde},
};

constexpr Font buildFont() {
    Font font{};
    std::array<bool, 256> drawn{};
    for (auto& glyph : font) glyph = detail::kMissingArt.rows;
    font[0x00] = Glyph8x8{};  // byte 0 and the no-break space are blank cells
    font[0xFF] = Glyph8x8{};
    const auto place = [&](unsigned char code, const Glyph8x8& rows) {
        if (drawn[code]) throw "two pictures for one glyph";
        drawn[code] = true;
        font[code] = rows;
    };
    for (const GlyphArt& art : detail::kAsciiArt) place(art.code, art.rows);
    for (const GlyphArt& art : detail::kExtendedArt) place(art.code, art.rows);
    for (const Composition& c : kCompositions) {
        Glyph8x8 rows = c.base == 0 ? kDotlessI.rows : font[c.base];
        for (std::size_t row = 0; row < rows.size(); ++row) {
            rows[row] = static_cast<std::uint8_t>(rows[row] | c.accent->rows[row]);
        }
        place(c.code, rows);
    }
    for (unsigned char code = ' '; code < 0x7F; ++code) {
        if (!drawn[code]) throw "every printable ASCII character needs a glyph";
    }
    return font;
}

constexpr Font kFont = buildFont();

}  // namespace

const Glyph8x8& fontGlyph(unsigned char code) { return kFont[code]; }

}  // namespace platform
