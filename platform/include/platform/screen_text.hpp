// The texts the programs write on the console and into pictures: code page
// 437 bytes. Source files are UTF-8, so a literal with a German letter must
// go through "…"_cp or toCp437 before it reaches the screen; a ScreenText
// made straight from such a literal does not build:
//
//   platform::writeText(" Größe");       // error: literalNeedsCp437Conversion
//   platform::writeText(" Größe"_cp);    // the code page 437 bytes
//
// Other literals (ASCII, or code page 437 bytes written as "\x84") and
// std::strings (converted or formatted texts, names read from files, typed
// lines) are taken as they are; a std::string_view must say what it holds
// (screenBytes), and a const char* does not convert. Only used as a
// parameter: it views its argument for the length of the call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Never defined as constexpr: reaching it while a literal is checked stops
// the build at the literal that needs "_cp".
void literalNeedsCp437Conversion();

namespace detail {

constexpr bool continuationByte(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b <= 0xBF;
}

}  // namespace detail

// Whether the bytes hold the UTF-8 form of a character a German source text
// has: Latin-1 letters and signs (ä ö ü ß ² °: lead byte C2 or C3), Greek
// (φ π: CE, CF), general punctuation, arrows and mathematical signs (– … →
// ≤: E2). In code page 437 such a pair is a box corner or junction followed
// by a letter ("ü" shows as "├╝"), which no text of the programs holds;
// single code page 437 bytes such as "\x8E" (Ä) do not count.
constexpr bool looksLikeUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const bool pair = lead == 0xC2 || lead == 0xC3 || lead == 0xCE || lead == 0xCF;
        if (pair && detail::continuationByte(bytes[i + 1])) return true;
        if (lead == 0xE2 && i + 2 < bytes.size() && detail::continuationByte(bytes[i + 1]) &&
            detail::continuationByte(bytes[i + 2]))
            return true;
    }
    return false;
}

class ScreenText {
public:
    template <std::size_t N>
    consteval ScreenText(const char (&literal)[N]) : bytes_(literal, N - 1) {  // NOLINT: literals convert
        if (looksLikeUtf8(bytes_)) literalNeedsCp437Conversion();
    }
    ScreenText(const std::string& bytes) : bytes_(bytes) {}  // NOLINT: converted texts pass as they are
    constexpr ScreenText() = default;

    constexpr std::string_view bytes() const { return bytes_; }
    constexpr std::size_t size() const { return bytes_.size(); }
    constexpr bool empty() const { return bytes_.empty(); }

private:
    struct Bytes {};
    constexpr ScreenText(Bytes, std::string_view bytes) : bytes_(bytes) {}
    friend constexpr ScreenText screenBytes(std::string_view cp437);

    std::string_view bytes_;
};

// Bytes that already are code page 437 (a part of a converted text, a
// table of ASCII lines, a record's name field).
constexpr ScreenText screenBytes(std::string_view cp437) { return ScreenText(ScreenText::Bytes{}, cp437); }

// For texts drawn into the picture a character at a time, after the last
// one: lets the device see the whole text, also as the picture's last text
// (writeText and outTextXY do this themselves).
void noteDrawnText(std::string_view bytes);

}  // namespace platform
