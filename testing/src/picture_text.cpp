// Texts in the pictures, read back cell by cell: the glyph table's shapes
// for digits and signs, the graphics font's for all other characters.
#include "testing/picture_text.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "common/glyph_text.hpp"
#include "platform/cp437.hpp"
#include "platform/font.hpp"

namespace fractal_testing {

namespace {

using Shape = std::array<std::uint8_t, 8>;  // rows, bit 7 = column 0

constexpr int kCell = 8;

// Codes drawn from the glyph table; the table's last glyph (64) stands in
// no text, an '@' comes from the font.
bool fromGlyphTable(int code) { return code >= 32 && code <= 63; }

const Shape& shapeOf(int code) {
    return fromGlyphTable(code) ? common::glyphShape(code) : platform::fontGlyph(static_cast<unsigned char>(code));
}

bool setIn(const Shape& shape, int row, int column) {
    return (shape[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
}

// The character a cell shows, '#' when none or when it has foreign colours.
char readCell(const Session& session, int x, int y, int colour) {
    Shape cell{};
    for (int row = 0; row < kCell; ++row) {
        for (int column = 0; column < kCell; ++column) {
            const int value = session.pixel(x + column, y + row);
            if (value == 0) continue;
            if (value != colour) return '#';
            cell[static_cast<std::size_t>(row)] =
                static_cast<std::uint8_t>(cell[static_cast<std::size_t>(row)] | (0x80 >> column));
        }
    }
    for (int code = 32; code <= 255; ++code)
        if (cell == shapeOf(code)) return static_cast<char>(code);
    return '#';
}

}  // namespace

::testing::AssertionResult showsPictureText(const Session& session, std::string_view utf8, int x, int y, int colour,
                                            AroundLetters around) {
    const std::string bytes = platform::toCp437(utf8);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const int code = static_cast<unsigned char>(bytes[k]);
        const Shape& shape = shapeOf(code);
        const bool opaque = fromGlyphTable(code) || around == AroundLetters::cleared;
        const int cellX = x + kCell * static_cast<int>(k);
        for (int row = 0; row < kCell; ++row) {
            for (int column = 0; column < kCell; ++column) {
                const bool set = setIn(shape, row, column);
                if (!set && !opaque) continue;
                const int expected = set ? colour : 0;
                const int value = session.pixel(cellX + column, y + row);
                if (value == expected) continue;
                return ::testing::AssertionFailure()
                       << "pixel (" << cellX + column << ", " << y + row << ") of \"" << utf8 << "\" at (" << x << ", "
                       << y << ") is " << value << ", not " << expected << "; the row reads \""
                       << pictureText(session, x, y, static_cast<int>(bytes.size()), colour) << "\"";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

std::string pictureText(const Session& session, int x, int y, int cells, int colour) {
    std::string bytes;
    for (int i = 0; i < cells; ++i) bytes.push_back(readCell(session, x + kCell * i, y, colour));
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    return platform::fromCp437(bytes);
}

}  // namespace fractal_testing
