/*
 * Builds one whole screen of ARGB pixels from the device's state in a buffer of the caller.
 * composeFrame first draws the base, either the graphics picture or the text console, and then
 * lays the band over the bottom rows if bandVisible says so. The band darkens the pixels already
 * there, so the base must be drawn afresh before it each time. It shows one thing at a time, with
 * a notice ahead of everything else. The device is only read, and nothing is kept between calls.
 */
#include "frame/frame_composition.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/font.hpp"
#include "platform/image.hpp"
#include "platform/keyboard.hpp"
#include "platform/pointer.hpp"

namespace platform::frame {

namespace {

constexpr int kCellWidth = 8;
constexpr int kCursorFirstRow = 14;  // the underline: the two bottom rows of a cell
constexpr int kBandTextTop = kOverlayTop + 4;
constexpr int kBandLeft = 4;
// Cell n of the band starts at x = 4 + 8n; this ties the column count used for cutting texts to
// the room really left beside the margin.
static_assert(kBandColumns == (kScreenWidth - kBandLeft) / kCellWidth);
constexpr Rgb kBandColour{16, 16, 40};
constexpr int kProgressLabelCells = 24;

// `pitch` counts pixels, not bytes, and may exceed the screen width. The cast makes the product a
// pointer-sized one.
std::uint32_t* row(std::uint32_t* pixels, int pitch, int y) { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }

void composeGraphics(const Device& device, std::uint32_t* pixels, int pitch) {
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = toArgb(kPalette[i]);
    // Pixel value 0 takes the current background colour instead of palette entry 0, so changing
    // the background recolours the picture without touching its pixels.
    colours[0] = toArgb(kPalette[static_cast<std::size_t>(device.graphics.background & 15)]);
    const std::uint8_t* source = device.frame.pixels.data();
    for (int y = 0; y < kScreenHeight; ++y) {
        std::uint32_t* out = row(pixels, pitch, y);
        // The source has one byte a pixel and no gaps between rows, so it runs on while `out`
        // follows the pitch. The mask keeps the index inside the 16 colours.
        for (int x = 0; x < kScreenWidth; ++x) out[x] = colours[*source++ & 15u];
    }
}

void composeText(const Device& device, bool cursor, std::uint32_t* pixels, int pitch) {
    const std::uint32_t ink = toArgb(kPalette[7]);
    const std::uint32_t paper = toArgb(kPalette[0]);
    const int consoleBottom = kTextTop + kTextRows * kTextCellHeight;
    for (int y = 0; y < kScreenHeight; ++y) {
        // The rows above and below the console are cleared here and the cells fill the rest, so
        // old contents of the buffer do not show through.
        if (y >= kTextTop && y < consoleBottom) continue;
        std::fill_n(row(pixels, pitch, y), kScreenWidth, paper);
    }
    for (int textRow = 1; textRow <= kTextRows; ++textRow) {
        const int cellTop = kTextTop + (textRow - 1) * kTextCellHeight;
        for (int line = 0; line < kTextCellHeight; ++line) {
            std::uint32_t* out = row(pixels, pitch, cellTop + line);
            for (int column = 1; column <= kTextColumns; ++column) {
                const std::uint8_t bits =
                    fontGlyph(device.text.at(column, textRow))[static_cast<std::size_t>(line / 2)];
                for (int bit = 0; bit < kCellWidth; ++bit) *out++ = (bits & (0x80u >> bit)) != 0 ? ink : paper;
            }
        }
    }
    if (!cursor) return;
    // Keeps the underline inside the console, and so inside the buffer, even if the stored
    // position is outside.
    const int column = std::clamp(device.text.cursorColumn, 1, kTextColumns);
    const int textRow = std::clamp(device.text.cursorRow, 1, kTextRows);
    for (int line = kCursorFirstRow; line < kTextCellHeight; ++line) {
        const int y = kTextTop + (textRow - 1) * kTextCellHeight + line;
        std::fill_n(row(pixels, pitch, y) + (column - 1) * kCellWidth, kCellWidth, ink);
    }
}

// A quarter of each channel plus the band's colour: white becomes 63 + 16 = 79 in red and green
// and 63 + 40 = 103 in blue. Applied twice it would darken further.
std::uint32_t darken(std::uint32_t pixel) {
    const auto channel = [pixel](int shift, std::uint8_t band) {
        const std::uint32_t value = ((pixel >> shift) & 0xFFu) / 4u + band;
        return std::min<std::uint32_t>(value, 0xFFu) << shift;
    };
    return 0xFF000000u | channel(16, kBandColour.r) | channel(8, kBandColour.g) | channel(0, kBandColour.b);
}

// Sets the ink pixels alone, so the darkened picture stays visible between them. There is no
// clipping: callers must keep `cell` within the band.
void drawBandChar(unsigned char code, int cell, std::uint32_t ink, std::uint32_t* pixels, int pitch) {
    const Glyph8x8& glyph = fontGlyph(code);
    for (int line = 0; line < 8; ++line) {
        std::uint32_t* out = row(pixels, pitch, kBandTextTop + line) + kBandLeft + cell * kCellWidth;
        const std::uint8_t bits = glyph[static_cast<std::size_t>(line)];
        for (int bit = 0; bit < kCellWidth; ++bit)
            if ((bits & (0x80u >> bit)) != 0) out[bit] = ink;
    }
}

void drawBandText(std::string_view text, int cell, std::uint32_t ink, std::uint32_t* pixels, int pitch) {
    for (const char code : text) drawBandChar(static_cast<unsigned char>(code), cell++, ink, pixels, pitch);
}

// "> ", the typed text and the cursor cell; a long line shows its end. The
// world coordinates under the pointer stand at the right end.
void composeLine(const Device& device, bool cursor, std::uint32_t ink, std::uint32_t* pixels, int pitch) {
    const std::string readout = pointerReadout(device);
    // Two cells stay free between the typed text and the readout.
    const int readoutCells = readout.empty() ? 0 : static_cast<int>(readout.size()) + 2;
    const std::string& typed = device.lineEdit.text;
    // Three cells go to "> " and the cursor. The minimum of 1 keeps a long readout from making the
    // value negative, which would turn into a huge unsigned number.
    const std::size_t room = static_cast<std::size_t>(std::max(kBandColumns - 3 - readoutCells, 1));
    // With room for 60 bytes and 75 typed, the first 15 are left out, so the end where the cursor
    // stands remains in view.
    const std::size_t first = typed.size() > room ? typed.size() - room : 0;
    std::string shown = "> ";
    shown.append(typed, first, std::string::npos);
    drawBandText(shown, 0, ink, pixels, pitch);
    if (!readout.empty()) drawBandText(readout, kBandColumns - static_cast<int>(readout.size()), ink, pixels, pitch);
    if (!cursor) return;
    const int cell = static_cast<int>(shown.size());
    // The glyph fills rows 0 to 7 of the band's text line; the cursor takes rows 9 and 10, leaving
    // one row clear.
    for (int y = kBandTextTop + 9; y < kBandTextTop + 11; ++y)
        std::fill_n(row(pixels, pitch, y) + kBandLeft + cell * kCellWidth, kCellWidth, ink);
}

// The label, then a bar over the rest of the band filled to the fraction.
void composeProgress(const ProgressState& progress, std::uint32_t ink, std::uint32_t* pixels, int pitch) {
    const std::string_view label = std::string_view(progress.label).substr(0, kProgressLabelCells);
    drawBandText(label, 0, ink, pixels, pitch);
    // One empty cell separates the longest label from the bar, which therefore starts at x = 4 +
    // 25 * 8 = 204 however short the label is.
    const int left = kBandLeft + (kProgressLabelCells + 1) * kCellWidth;
    const int right = kScreenWidth - kBandLeft - 1;
    const int top = kBandTextTop;
    const int bottom = kBandTextTop + 7;
    const double fraction = std::clamp(progress.fraction, 0.0, 1.0);
    // A fraction of 0 gives `left` and 1 gives `right`, so the filled part never leaves the frame.
    // Both ends are drawn, hence the + 1 in the fills.
    const int filled = left + static_cast<int>(fraction * (right - left));
    for (int y = top; y <= bottom; ++y) {
        std::uint32_t* out = row(pixels, pitch, y);
        if (y == top || y == bottom) {
            std::fill(out + left, out + right + 1, ink);
        } else {
            out[left] = ink;
            out[right] = ink;
            std::fill(out + left, out + filled + 1, ink);
        }
    }
}

void composeBand(const Device& device, const FrameExtras& extras, std::uint32_t* pixels, int pitch) {
    for (int y = kOverlayTop; y < kScreenHeight; ++y) {
        std::uint32_t* out = row(pixels, pitch, y);
        for (int x = 0; x < kScreenWidth; ++x) out[x] = darken(out[x]);
    }
    const std::uint32_t ink = toArgb(kPalette[14]);
    // Over the console the band carries only a notice or the key hint; the line being typed and
    // the progress bar belong to the graphics picture.
    const bool belowTheConsole = device.shown != ScreenKind::graphics || extras.forceText;
    if (!extras.notice.empty()) {
        drawBandText(std::string_view(extras.notice).substr(0, kBandColumns), 0, ink, pixels, pitch);
    } else if (belowTheConsole) {
        if (extras.keyHint) drawBandText(kKeyHint, 0, ink, pixels, pitch);
    } else if (device.lineEdit.active) {
        composeLine(device, extras.overlayCursor, ink, pixels, pitch);
    } else if (extras.progress && device.progress.active) {
        composeProgress(device.progress, ink, pixels, pitch);
    } else if (extras.keyHint) {
        drawBandText(kKeyHint, 0, ink, pixels, pitch);
    }
}

}  // namespace

// True while a line is being typed over the graphics picture; a notice that takes its place in the
// band does not change the answer.
bool overlayVisible(const Device& device, const FrameExtras& extras) {
    return device.lineEdit.active && device.shown == ScreenKind::graphics && !extras.forceText;
}

// Must follow the same cases as composeBand: a case missing here would never be drawn, and one
// missing there would leave a dark band without text.
bool bandVisible(const Device& device, const FrameExtras& extras) {
    if (!extras.notice.empty()) return true;
    if (device.shown != ScreenKind::graphics || extras.forceText) return extras.keyHint;
    return device.lineEdit.active || (extras.progress && device.progress.active) || extras.keyHint;
}

// The buffer needs kScreenHeight rows, `pitch` pixels apart, with at least kScreenWidth pixels in
// each. `forceText` shows the console while device.shown stays as it is.
void composeFrame(const Device& device, const FrameExtras& extras, std::uint32_t* pixels, int pitch) {
    if (extras.forceText || device.shown == ScreenKind::text) {
        composeText(device, extras.textCursor, pixels, pitch);
        if (bandVisible(device, extras)) composeBand(device, extras, pixels, pitch);
        return;
    }
    composeGraphics(device, pixels, pitch);
    if (bandVisible(device, extras)) composeBand(device, extras, pixels, pitch);
}

}  // namespace platform::frame
