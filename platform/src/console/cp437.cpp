// Code page 437 <-> Unicode.
#include "platform/cp437.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "console/cp437_internal.hpp"

namespace platform {

namespace {

// The characters of bytes 0x00..0x1F as the console shows them (byte 0 is a
// blank cell) and of 0x7F; bytes 0x20..0x7E are ASCII.
constexpr std::array<char32_t, 32> kLow = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // . ☺ ☻ ♥ ♦ ♣ ♠ •
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // ► ◄ ↕ ‼ ¶ § ▬ ↨
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // ↑ ↓ → ← ∟ ↔ ▲ ▼
};
constexpr char32_t kHouse = 0x2302;  // ⌂ at 0x7F

// Bytes 0x80..0xFF.
constexpr std::array<char32_t, 128> kHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80 Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88 ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90 É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98 ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0 á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8 ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0 ░ ▒ ▓ │ ┤ ╡ ╢ ╖
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8 ╕ ╣ ║ ╗ ╝ ╜ ╛ ┐
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0 └ ┴ ┬ ├ ─ ┼ ╞ ╟
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8 ╚ ╔ ╩ ╦ ╠ ═ ╬ ╧
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0 ╨ ╤ ╥ ╙ ╘ ╒ ╓ ╫
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8 ╪ ┘ ┌ █ ▄ ▌ ▐ ▀
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0 α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8 Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0 ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8 ° ∙ · √ ⁿ ² ■ nbsp
};

// Look-alikes that have no byte of their own.
constexpr std::array<std::pair<char32_t, unsigned char>, 4> kAliases = {{
    {0x03B2, 0xE1},  // β as ß
    {0x03BC, 0xE6},  // μ (Greek) as µ
    {0x2126, 0xEA},  // Ω (ohm sign) as Ω
    {0x2211, 0xE4},  // ∑ (n-ary sum) as Σ
}};

using ReverseEntry = std::pair<char32_t, unsigned char>;

// Sorted by code point: everything outside ASCII that has a byte.
constexpr std::array<ReverseEntry, 31 + 1 + 128 + kAliases.size()> buildReverse() {
    std::array<ReverseEntry, 31 + 1 + 128 + kAliases.size()> table{};
    std::size_t n = 0;
    for (std::size_t i = 1; i < kLow.size(); ++i) table[n++] = {kLow[i], static_cast<unsigned char>(i)};
    table[n++] = {kHouse, 0x7F};
    for (std::size_t i = 0; i < kHigh.size(); ++i) table[n++] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
    for (const auto& alias : kAliases) table[n++] = alias;
    std::sort(table.begin(), table.end());
    return table;
}

constexpr auto kReverse = buildReverse();

// Decodes one UTF-8 sequence at text[i]; on success advances i past it. An
// invalid or truncated sequence gives -1 and advances past its longest
// valid-looking start (at least one byte).
long decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    ++i;
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        if (i >= text.size()) return -1;
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) return -1;
        value = (value << 6) | (next & 0x3Fu);
        // Overlong forms, surrogates and values past U+10FFFF show in the
        // second byte, which then does not belong to the sequence.
        if (k == 1 && length >= 3) {
            const char32_t smallest = value << (6 * (length - 2));
            if (smallest < minimum || (smallest >= 0xD800 && smallest <= 0xDFFF) || smallest > 0x10FFFF) return -1;
        }
        ++i;
    }
    return static_cast<long>(value);
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Code points below 0x80 are their own byte, control characters included,
// so "\r" stays Enter.
int cp437FromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), ReverseEntry{codePoint, 0});
    if (it != kReverse.end() && it->first == codePoint) return it->second;
    return -1;
}

char32_t codePointFromCp437(unsigned char byte) {
    if (byte < 0x20) return kLow[byte];
    if (byte < 0x7F) return byte;
    if (byte == 0x7F) return kHouse;
    return kHigh[byte - 0x80u];
}

int detail::nextCp437Byte(std::string_view text, std::size_t& i) {
    const long codePoint = decodeUtf8(text, i);
    return codePoint < 0 ? -1 : cp437FromCodePoint(static_cast<char32_t>(codePoint));
}

std::string toCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const int byte = detail::nextCp437Byte(utf8, i);
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

std::string fromCp437(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) appendUtf8(out, codePointFromCp437(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace platform
