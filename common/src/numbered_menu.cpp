/*
 * Shows a menu on a cleared text console, its lines set off by line ends, then writes the prompt
 * and has a number from lo to hi read into the caller's value.
 */
#include "common/numbered_menu.hpp"

#include "common/console_dialogue.hpp"
#include "platform/console.hpp"

namespace common {

void runNumberedMenu(std::span<const std::string> lines, platform::ScreenText prompt, std::int16_t& value, int lo,
                     int hi) {
    platform::clearText();
    platform::lineEnd();
    for (const auto& line : lines) writeLine(line);
    platform::lineEnd();
    platform::writeText(prompt);
    readIntInRange(1, value, lo, hi);
    platform::lineEnd();
    platform::lineEnd();
}

}  // namespace common
