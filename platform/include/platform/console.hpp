// The 80x25 text console. Texts are code page 437 bytes (see cp437.hpp for
// turning UTF-8 source literals into them). Writing past column 80 wraps to
// the next row; a line end or a wrap on row 25 scrolls the console up.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen_text.hpp"

namespace platform {

void clearText();                     // blanks, cursor to (1, 1)
void setCursor(int column, int row);  // clamped to 1..80, 1..25
int cursorColumn();
int cursorRow();
void writeText(ScreenText text);  // every byte is a character, none is a control
void writeChar(char byte);
void lineEnd();  // cursor to column 1 of the next row (scrolls on row 25)

// Number output as the programs write it.
void writeInt(long value, int width = 0);               // right-aligned in at least width columns
void writeReal(double value, int width, int decimals);  // decimals >= 0: fixed; < 0: scientific

// The formatting behind writeInt/writeReal, also used by the picture texts.
// Fixed point rounds the exact decimal value of `value` half away from zero
// ("-1.2500" for -1.25 at 6:4; the width is a minimum). Scientific form is
// " d.dddE+dd" with a sign column and as many decimals as the width allows
// (at least 1, at most 10). NaN and infinities come out as "NaN", "Inf",
// "-Inf", right-aligned.
std::string formatInt(long value, int width);
std::string formatFixed(double value, int width, int decimals);
std::string formatScientific(double value, int width);
std::string formatReal(double value, int width, int decimals);  // fixed or scientific as above

}  // namespace platform
