// Code page 437, the byte encoding of every text the programs show or store.
// Source files are UTF-8; texts go through toCp437 before they are written.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// UTF-8 to code page 437; characters without a code page 437 form become '?'.
std::string toCp437(std::string_view utf8);
// Code page 437 to UTF-8 (for tests, text dumps and the window title).
std::string fromCp437(std::string_view bytes);
// The code page 437 byte of a Unicode code point, or -1.
int cp437FromCodePoint(char32_t codePoint);
char32_t codePointFromCp437(unsigned char byte);

namespace literals {
// "Verkürzungsfaktor"_cp is the code page 437 form of the literal.
inline std::string operator""_cp(const char* text, std::size_t length) {
    return toCp437(std::string_view(text, length));
}
}  // namespace literals

}  // namespace platform
