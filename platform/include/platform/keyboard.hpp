// The keyboard. Keys arrive as code page 437 bytes: printable characters,
// Enter = 13, Backspace = 8, Escape = 27. Function and cursor keys never
// reach a program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/device.hpp"

namespace platform {

inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEscape = 27;

char readKey();            // one key, no echo; blocks
bool keyWaiting();         // is a key waiting to be read
void discardTypedAhead();  // drop keys typed before the program asked for them
// For long drawings that the user may hurry: whether Escape was typed since
// the program last read a key. The keys typed up to it are dropped with it;
// never blocks (headless: an Escape that is the next key of the script).
bool escapeTyped();

// Any key to go on (readKey for a wait that takes every key alike). The
// window and the page show "weiter mit einer Taste" after kKeyHintDelay, in
// the band over a picture and below the 25 rows of the text screen, unless
// the screen shows a prompt of its own (KeyPrompt::shown: "Taste",
// "weiter...Taste", ...).
enum class KeyPrompt { none, shown };
inline constexpr int kKeyHintDelayMs = 3000;
inline constexpr const char* kKeyHint = "weiter mit einer Taste";
char readAnyKey(KeyPrompt prompt = KeyPrompt::none);

// A line with echo at the text cursor and ordinary editing: printable keys
// are appended and echoed (at most maxLength), Backspace removes the last
// one, Enter ends the line and moves the cursor to the start of the next row
// (scrolling on row 25). Returns the line without the Enter.
// axis: the coordinate of a point of the picture the line asks for, if it
// does; such a line also takes a click on the picture (pointer.hpp).
std::string readLine(std::size_t maxLength = 255, PointAxis axis = PointAxis::none);

// Reads a line as readLine and parses a decimal integer (leading and trailing
// blanks allowed, optional sign). Empty if it does not parse or does not fit
// a 32-bit integer.
std::optional<long> readIntegerLine();

}  // namespace platform
