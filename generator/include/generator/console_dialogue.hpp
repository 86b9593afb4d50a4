// The dialogue pieces of the program: the common ones (lines, keys from a
// set, repeated fields at the cursor), j/n questions and coordinate pairs.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/console_dialogue.hpp"
#include "generator/records.hpp"

namespace generator {

using common::readKeyFrom;
using common::readIntFieldAtCursor;
using common::readRealFieldAtCursor;
using common::writeLine;

// The question as a line, then keys until j or n; true for j.
bool answeredYes(std::string_view question);

// The coordinates of point i as the lines " name[i,1] = " (x) and
// " name[i,2] = " (y), each a finite real field of width 4 with 2 decimals.
void readCoordinatePair(std::string_view name, int i, NodeRecord& point);

}  // namespace generator
