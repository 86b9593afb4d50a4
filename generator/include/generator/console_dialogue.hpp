// The program's own dialogue piece: a coordinate pair read as two fields.
// The common pieces (lines, keys from a set, j/n questions, repeated fields)
// are in common/console_dialogue.hpp.
#pragma once

#include <string_view>

#include "generator/records.hpp"
#include "platform/screen_text.hpp"

namespace generator {

// The coordinates of point i as the lines " name[i,1] = " (x) and
// " name[i,2] = " (y), each a finite real field of width 4 with 2 decimals.
void readCoordinatePair(platform::ScreenText name, int i, NodeRecord& point);

}  // namespace generator
