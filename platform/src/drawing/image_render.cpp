// The shown screen as an RGB image, and the console as UTF-8 text.
#include <cstdint>

#include "platform/cp437.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"

namespace platform {

namespace {

// Turns the state of a device into output without changing the device. Both renderers start from
// the same all-black image and write three bytes per pixel: one maps the frame's colour indices
// through the palette, the other draws the glyphs of the text cells. The device's shown screen
// decides between them, while the UTF-8 export reads the text cells directly.
RgbImage blankScreenImage() {
    RgbImage image;
    image.width = kScreenWidth;
    image.height = kScreenHeight;
    image.rgb.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 3, 0);
    return image;
}

void store(std::uint8_t* pixel, const Rgb& colour) {
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
}

}  // namespace

RgbImage renderGraphics(const Device& device) {
    RgbImage image = blankScreenImage();
    std::array<Rgb, 16> colours = kPalette;
    // Index 0 stands for the background: with background 1, pixels of value 0 take kPalette[1].
    colours[0] = kPalette[static_cast<std::size_t>(device.graphics.background & 15)];
    std::uint8_t* out = image.rgb.data();
    // The output pointer is not checked, so the frame must hold no more than kScreenWidth *
    // kScreenHeight pixels, row by row.
    for (const std::uint8_t index : device.frame.pixels) {
        store(out, colours[index & 15u]);
        out += 3;
    }
    return image;
}

RgbImage renderText(const Device& device) {
    RgbImage image = blankScreenImage();
    const Rgb ink = kPalette[7];
    for (int row = 1; row <= kTextRows; ++row) {
        for (int column = 1; column <= kTextColumns; ++column) {
            const Glyph8x8& glyph = fontGlyph(device.text.at(column, row));
            for (int line = 0; line < kTextCellHeight; ++line) {
                const unsigned bits = glyph[static_cast<std::size_t>(line / 2)];
                const int y = kTextTop + (row - 1) * kTextCellHeight + line;
                std::uint8_t* out =
                    image.rgb.data() + (static_cast<std::size_t>(y) * kScreenWidth + (column - 1) * 8) * 3;
                for (int bit = 0; bit < 8; ++bit, out += 3) {
                    if (bits & (0x80u >> bit)) store(out, ink);
                }
            }
        }
    }
    return image;
}

RgbImage renderShown(const Device& device) {
    return device.shown == ScreenKind::graphics ? renderGraphics(device) : renderText(device);
}

std::string textAsUtf8(const TextBuffer& text) {
    std::string out;
    for (int row = 1; row <= kTextRows; ++row) {
        std::string bytes;
        for (int column = 1; column <= kTextColumns; ++column) {
            const std::uint8_t cell = text.at(column, row);
            bytes += static_cast<char>(cell == 0 ? ' ' : cell);  // byte 0 shows as a blank cell
        }
        // Trailing blanks are not trimmed, and the last row gets a newline too.
        out += fromCp437(bytes);
        out += '\n';
    }
    return out;
}

}  // namespace platform
