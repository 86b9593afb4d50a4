// Text on the graphics screen in the 8x8 font.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "current_device.hpp"
#include "drawing/graphics_internal.hpp"
#include "platform/font.hpp"
#include "platform/graphics.hpp"

namespace platform {

// Draws text cell by cell into the device's frame, relative to the viewport, and measures it with
// the same fixed 8-pixel cells. The bytes are recorded on the device before clipping, so text that
// ends up outside the clip is recorded too. Only set glyph bits are plotted, which leaves the
// picture visible between the strokes.
void outTextXY(int x, int y, ScreenText text) {
    Device& d = detail::activeDevice();
    const std::string_view bytes = text.bytes();
    d.noteText(bytes);
    d.pictureText.assign(bytes);
    const GraphicsState& g = d.graphics;
    const detail::ClipRect clip = detail::clipRect(g);
    const auto colour = detail::paletteIndex(g.colour);
    // Widened before the addition, so a coordinate near the int limits cannot overflow.
    const std::int64_t top = static_cast<std::int64_t>(y) + g.viewportY1;
    std::int64_t left = static_cast<std::int64_t>(x) + g.viewportX1;
    for (const char c : bytes) {
        if (left > clip.x2) break;
        // A cell covers left to left + 7: with clip.x1 = 10, left = 3 still shows one column, left
        // = 2 none.
        if (left + 7 >= clip.x1) {
            const Glyph8x8& glyph = fontGlyph(static_cast<unsigned char>(c));
            for (int row = 0; row < 8; ++row) {
                const unsigned bits = glyph[static_cast<std::size_t>(row)];
                for (int column = 0; column < 8; ++column) {
                    if (bits & (0x80u >> column)) detail::plotClipped(d.frame, clip, left + column, top + row, colour);
                }
            }
        }
        left += 8;
    }
    d.tick();
}

int textWidth(ScreenText text) {
    const std::string_view bytes = text.bytes();
    // Longer texts are capped at 268435455 characters, whose width 2147483640 still fits an int.
    constexpr std::size_t kMaxCharacters = static_cast<std::size_t>(std::numeric_limits<int>::max() / 8);
    return static_cast<int>(std::min(bytes.size(), kMaxCharacters) * 8);
}

int textHeight(ScreenText) { return 8; }

}  // namespace platform
