// The 8x8 font of the graphics screen and, drawn in taller cells, of the
// text console. Our own design: one glyph per code page 437 byte; row 0 is
// the top, bit 7 the leftmost column.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

using Glyph8x8 = std::array<std::uint8_t, 8>;
const Glyph8x8& fontGlyph(unsigned char code);

}  // namespace platform
