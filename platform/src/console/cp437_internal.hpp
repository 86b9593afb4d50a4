// Reading UTF-8 text one character at a time into code page 437, for the
// converters that treat characters without a byte differently (toCp437
// writes '?', window text input drops them).
#pragma once

#include <cstddef>
#include <string_view>

namespace platform::detail {

// The code page 437 byte of the UTF-8 character at text[i] (i < text.size()),
// or -1 when it has none or the sequence is malformed (overlong, surrogate,
// beyond U+10FFFF, truncated). Advances i past the character, or past the
// longest valid-looking start of a malformed sequence (at least one byte).
int nextCp437Byte(std::string_view text, std::size_t& i);

}  // namespace platform::detail
