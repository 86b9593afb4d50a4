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

}  // namespace common
