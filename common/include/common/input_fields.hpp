// Positioned input fields on the text console. Enter keeps the shown value,
// any other key starts a new entry; an entry that does not parse becomes 0
// and is asked again. Range checks are the callers' loops.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.hpp"

namespace common {

void readRealField(int column, int row, int width, int decimals, double& value);
void readIntField(int column, int row, int width, std::int16_t& value);
void readTextField(int column, int row, std::string& text);  // code page 437 text
// The same number fields for a caller that says why a number is too large:
// an entry that is a number beyond what the value can hold (an integer above
// 32767, a real the stored format cannot hold) ends the field with the value
// as it was and returns false; other entries as above.
bool readRealFieldUnlessTooLarge(int column, int row, int width, int decimals, double& value);
bool readIntFieldUnlessTooLarge(int column, int row, int width, std::int16_t& value);
// top: the collage form, which moves the entry to row 1 when the cursor is
// below row 4. axis: the coordinate of a point of the picture the entry
// asks for, if it does (it then also takes a click, platform/pointer.hpp).
void readRealAtCursor(double& value, bool top = false, platform::PointAxis axis = platform::PointAxis::none);

// The parsers behind the fields.
// Real: leading blanks, optional sign, digits, optional point (or decimal
// comma: "1,5" is 1.5) and digits, optional exponent; nothing may follow.
std::optional<double> parseReal(std::string_view text);
// Integer: leading blanks, optional sign, decimal digits or '$' and hex
// digits; nothing may follow; must fit 16 bits.
std::optional<std::int16_t> parseInt16(std::string_view text);
// Whether the text is a real of that syntax too large for the stored format
// (beyond about 1.7e38), or an integer of that syntax above 32767.
bool isRealTooLarge(std::string_view text);
bool isIntegerTooLarge(std::string_view text);

}  // namespace common
