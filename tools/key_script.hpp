// Key scripts as a user writes them on a command line: UTF-8 text in which
// a few backslash forms stand for keys that cannot be typed there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fractal_program_table.hpp"

namespace fractal_tools {

// The keys of a script, in code page 437: "\r" (and a line break) is Enter,
// "\e" Escape, "\b" Backspace, "\\" a backslash, and "\mX,Y;" a left
// click at the screen pixel (X, Y), X 0 to 639 and Y 0 to 479 (the headless
// form of platform::scriptClick). Any other backslash form, a click without
// two whole numbers or off the screen, and a character without a code page
// 437 form are refused (nullopt); `why` then receives the reason in German.
std::optional<std::string> keysFromScript(std::string_view script, std::string* why = nullptr);

// The program of the suite with this name, or nullptr.
const fractal::SuiteProgram* findProgram(std::string_view name);

// The names of all programs, joined by `separator`.
std::string programNames(std::string_view separator);

}  // namespace fractal_tools
