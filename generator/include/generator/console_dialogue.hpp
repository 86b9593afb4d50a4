// Small pieces every text dialogue of the program uses: single keys from a
// set, lines, j/n questions, and input fields at the cursor repeated until
// the value is acceptable.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "generator/records.hpp"

namespace generator {

// Reads keys without echo until one of `allowed` arrives; returns it.
char readKeyFrom(std::string_view allowed);
// Code page 437 text, then a line end.
void writeLine(std::string_view bytes);
// The question as a line, then keys until j or n; true for j.
bool answeredYes(std::string_view question);

// The integer field at the cursor, width columns, repeated until accept(value).
void readIntFieldAtCursor(int width, std::int16_t& value, const std::function<bool(std::int16_t)>& accept);
// The real field at the cursor, repeated until the value is finite and accept(value).
void readRealFieldAtCursor(int width, int decimals, double& value, const std::function<bool(double)>& accept);
// The coordinates of point i as the lines " name[i,1] = " (x) and
// " name[i,2] = " (y), each a finite real field of width 4 with 2 decimals.
void readCoordinatePair(std::string_view name, int i, NodeRecord& point);

}  // namespace generator
