// A numbered menu on the text console: the lines, then a prompt with a
// one-column number field asked until the choice is one of the menu's.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/screen_text.hpp"

namespace common {

// A cleared console, an empty line, the menu lines (code page 437), an empty
// line, the prompt with its one-column field (repeated until the value is in
// lo..hi; Enter keeps the value shown) and two line ends.
void runNumberedMenu(std::span<const std::string> lines, platform::ScreenText prompt, std::int16_t& value, int lo,
                     int hi);

}  // namespace common
