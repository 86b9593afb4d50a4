// The keyword/text chunks of PNG files, written and read on the file's
// bytes: a chunk is its length (4 bytes, big-endian), its type, its data
// and the CRC-32 of type and data.
#include "platform/png_text.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the header chunk: length, "IHDR", 13 bytes, CRC.
constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;

// CRC-32 as the format defines it (polynomial 0xEDB88320, reflected).
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
    // The register starts inverted and is inverted back at the end, so an earlier result can be
    // passed as `crc` to go on: crc32(b, crc32(a)) equals the CRC of a followed by b.
    crc = ~crc;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        // `0u - (crc & 1u)` is 0 or 0xFFFFFFFF, so the polynomial is mixed in only when the bit
        // shifted out is 1, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Reads four bytes from `at` without a bounds check; callers have compared the size first. Each
// byte is widened before its shift, since a byte from 0x80 up moved by 24 would not fit a signed
// int.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The size test comes first because it covers every later read. Only the signature and the header
// chunk's length and type are looked at, not its CRC or the picture's dimensions.
bool isPng(std::span<const std::uint8_t> png) {
    if (png.size() < kHeaderEnd) return false;
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (png[i] != kSignature[i]) return false;
    return bigEndian(png, 8) == 13 && std::string_view(reinterpret_cast<const char*>(png.data()) + 12, 4) == "IHDR";
}

// 1 to 79 printable ASCII characters with no blank at either end. Bytes from 0x80 up are refused
// whether char is signed (below 32) or unsigned (above 126).
bool validKeyword(const std::string& keyword) {
    if (keyword.empty() || keyword.size() > 79 || keyword.front() == ' ' || keyword.back() == ' ') return false;
    for (const char c : keyword)
        if (c < 32 || c > 126) return false;
    return true;
}

void appendChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The length counts the data alone but the CRC also covers the type, so the start of the type
    // is noted after the length has been written.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out, crc32(std::span(out).subspan(typeAt)));
}

std::string latin1AsUtf8(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // Latin-1 codes from 0x80 up become two UTF-8 bytes: 0xE4 gives 0xC0 | 3 = 0xC3 and
            // 0x80 | 0x24 = 0xA4.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

// iTXt: keyword, 0, compression flag, method, language tag, 0, translated
// keyword, 0, text.
std::optional<PngText> internationalText(std::string_view data) {
    const std::size_t keywordEnd = data.find('\0');
    // The flag and the method must both exist behind the keyword's zero: with a keyword of one
    // byte, the data needs at least four.
    if (keywordEnd == std::string_view::npos || keywordEnd + 3 > data.size()) return std::nullopt;
    if (data[keywordEnd + 1] != 0) return std::nullopt;  // compressed
    const std::size_t languageEnd = data.find('\0', keywordEnd + 3);
    if (languageEnd == std::string_view::npos) return std::nullopt;
    // The language tag and the translated keyword are searched only for their closing zeros and
    // then dropped. The text runs to the end of the chunk and may be empty.
    const std::size_t translatedEnd = data.find('\0', languageEnd + 1);
    if (translatedEnd == std::string_view::npos) return std::nullopt;
    return PngText{std::string(data.substr(0, keywordEnd)), std::string(data.substr(translatedEnd + 1))};
}

// The text in Latin-1, if every character has a Latin-1 form other than
// the control characters (a line break aside).
std::optional<std::string> asLatin1(std::string_view utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            if (byte < 0x20 && byte != '\n') return std::nullopt;
            text += static_cast<char>(byte);
        } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const unsigned next = static_cast<unsigned char>(utf8[++i]);
            // The lead byte gives the two upper bits: 0xC3 0xA4 becomes 3 << 6 | 0x24 = 0xE4.
            const unsigned code = (byte & 0x1Fu) << 6 | (next & 0x3Fu);
            // 0xC2 followed by 0x80 to 0x9F is a control character, so such a text is left to the
            // iTXt form.
            if (code < 0xA0) return std::nullopt;
            text += static_cast<char>(code);
        } else {
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace

// The new chunks go directly behind the header chunk, and the rest of the file follows unchanged,
// including any texts it already has. One bad keyword makes the whole result empty, as does input
// that is no PNG.
std::vector<std::uint8_t> withPngTexts(std::span<const std::uint8_t> png, std::span<const PngText> texts) {
    if (!isPng(png)) return {};
    std::vector<std::uint8_t> out(png.begin(), png.begin() + kHeaderEnd);
    for (const PngText& entry : texts) {
        if (!validKeyword(entry.keyword)) return {};
        std::vector<std::uint8_t> data(entry.keyword.begin(), entry.keyword.end());
        // The Latin-1 form is tried first: "ä" is stored as the single byte 0xE4 in a tEXt chunk,
        // while "€" has no such form and goes as UTF-8 into iTXt.
        if (const auto latin1 = asLatin1(entry.text)) {
            data.push_back(0);
            data.insert(data.end(), latin1->begin(), latin1->end());
            appendChunk(out, "tEXt", data);
            continue;
        }
        // End of keyword, uncompressed, method 0, no language tag, no
        // translated keyword.
        data.insert(data.end(), {0, 0, 0, 0, 0});
        data.insert(data.end(), entry.text.begin(), entry.text.end());
        appendChunk(out, "iTXt", data);
    }
    out.insert(out.end(), png.begin() + kHeaderEnd, png.end());
    return out;
}

// Returns nullopt when the input is no PNG or a chunk does not fit into it, and an empty list when
// it merely has no texts.
std::optional<std::vector<PngText>> pngTexts(std::span<const std::uint8_t> png) {
    if (!isPng(png)) return std::nullopt;
    std::vector<PngText> texts;
    std::size_t at = kSignature.size();
    while (at < png.size()) {
        // 12 bytes is the smallest chunk: length, type and CRC around no data.
        if (png.size() - at < 12) return std::nullopt;
        const std::uint32_t length = bigEndian(png, at);
        // The check above keeps this subtraction from going below zero; adding `length` to `at`
        // instead could wrap where size_t has 32 bits.
        if (length > png.size() - at - 12) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(png.data()) + at + 4, 4);
        const auto typeAndData = png.subspan(at + 4, 4 + std::size_t{length});
        const std::string_view data(reinterpret_cast<const char*>(png.data()) + at + 8, length);
        const bool intact = crc32(typeAndData) == bigEndian(png, at + 8 + length);
        // Moved on before any `continue`, otherwise a damaged or unusable chunk would be read
        // again forever.
        at += 12 + std::size_t{length};
        // The end chunk stops the walk whatever its CRC, and bytes behind it are ignored.
        if (type == "IEND") break;
        if (!intact) continue;
        if (type == "tEXt") {
            const std::size_t keywordEnd = data.find('\0');
            if (keywordEnd == std::string_view::npos) continue;
            texts.push_back({std::string(data.substr(0, keywordEnd)), latin1AsUtf8(data.substr(keywordEnd + 1))});
        } else if (type == "iTXt") {
            if (auto text = internationalText(data)) texts.push_back(std::move(*text));
        }
    }
    return texts;
}

}  // namespace platform
