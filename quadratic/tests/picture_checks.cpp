/*
 * Runs a test body on a simulated graphics screen and reads text back out of the resulting pixels.
 * One half sets up screen and view inside a scripted session; the other works on the finished
 * session, turning each 8x8 cell into a bit pattern, then a CP437 byte, and the whole row into
 * UTF-8.
 */
#include "picture_checks.hpp"

#include <array>
#include <cstdint>

#include "common/glyph_text.hpp"
#include "platform/cp437.hpp"
#include "platform/font.hpp"
#include "platform/graphics.hpp"
#include "quadratic/window_presets.hpp"

namespace quadratic_tests {

namespace {

using Cell = std::array<std::uint8_t, 8>;  // bit 7 = column 0

bool matches(const Cell& cell, const std::array<std::uint8_t, 8>& shape) { return cell == shape; }

// The character a cell shows, '#' when none or when it has foreign colours.
char decodeCell(const fractal_testing::Session& s, int x, int y, int colour) {
    Cell cell{};
    // Pixels in columns 0 and 7 make the row byte 0x81; one pixel of another nonzero colour spoils
    // the whole cell.
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int value = s.pixel(x + column, y + row);
            if (value == 0) continue;
            if (value != colour) return '#';
            cell[static_cast<std::size_t>(row)] =
                static_cast<std::uint8_t>(cell[static_cast<std::size_t>(row)] | (0x80 >> column));
        }
    }
    for (int code = 32; code <= 64; ++code)
        if (matches(cell, common::glyphShape(code))) return static_cast<char>(code);
    // Codes below 32 are not tried, so such glyphs read as '#'; among equal shapes the lowest code
    // wins.
    for (int code = 65; code <= 255; ++code)
        if (matches(cell, platform::fontGlyph(static_cast<unsigned char>(code)))) return static_cast<char>(code);
    return '#';
}

}  // namespace

fractal_testing::Session runOnPicture(const std::function<void(quadratic::QuadraticView&)>& body, std::string_view keys,
                                      quadratic::QuadraticForm form, char preset) {
    return fractal_testing::runWithDevice(
        [&] {
            common::showGraphicsScreen();
            quadratic::QuadraticView view;
            view.form = form;
            // The form must be set first, because the presets depend on it.
            quadratic::applyWindowPreset(view, preset);
            body(view);
        },
        keys);
}

std::string pictureText(const fractal_testing::Session& s, int x, int y, int cells, int colour) {
    std::string bytes;
    for (int i = 0; i < cells; ++i) bytes.push_back(decodeCell(s, x + 8 * i, y, colour));
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
    // Converted last, since a character such as ü takes one cell but two UTF-8 bytes.
    return platform::fromCp437(bytes);
}

}  // namespace quadratic_tests
