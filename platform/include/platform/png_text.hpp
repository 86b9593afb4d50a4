// Texts kept in a PNG file beside its pixels: the keyword/text chunks of
// the format (tEXt, and iTXt for UTF-8), which viewers show and image tools
// keep. Adding them changes no pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct PngText {
    std::string keyword;  // 1 to 79 printable ASCII characters
    std::string text;     // UTF-8
};

// The PNG file with the texts added right after its header chunk: a text
// with a Latin-1 form (and no control character but the line break) as a
// tEXt chunk, which every tool shows, any other as an uncompressed iTXt
// chunk. Empty when `png` is no PNG file or a keyword
// is not 1 to 79 printable ASCII characters (no blank at either end).
std::vector<std::uint8_t> withPngTexts(std::span<const std::uint8_t> png, std::span<const PngText> texts);

// The texts of a PNG file, in file order: tEXt chunks (Latin-1, given as
// UTF-8) and uncompressed iTXt chunks; compressed ones and chunks whose
// checksum is wrong are left out. nullopt when the bytes are no PNG file or
// end inside a chunk.
std::optional<std::vector<PngText>> pngTexts(std::span<const std::uint8_t> png);

}  // namespace platform
