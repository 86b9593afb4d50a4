// Key strings as C text, for the reports and for --keys: \r Enter, \b
// Backspace, \\ and \" themselves, printable ASCII as it is, every other
// byte (Escape among them) as \xNN with two hex digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace key_fuzz {

std::string escapedKeys(std::string_view keys);

// The keys of an escaped text; nullopt for a backslash form of another
// kind or one cut short.
std::optional<std::string> unescapedKeys(std::string_view text);

}  // namespace key_fuzz
