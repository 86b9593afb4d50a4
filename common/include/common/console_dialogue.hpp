// Small pieces every text dialogue uses: lines, single keys from a set, j/n
// questions, and input fields at the cursor repeated until the value is
// acceptable.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/screen_text.hpp"

namespace common {

// Code page 437 text from the cursor; a text that does not fit the row is
// broken between words (before a blank, which then starts the next row, as
// a message's lines start with one), never inside a word unless the word
// alone is longer than a row.
void writeWrapped(platform::ScreenText text);
// The same, then a line end.
void writeLine(platform::ScreenText text);
// The line that tells, where an index file is listed, that it ends in part
// of an entry: " Die Datei <file> ist unvollständig: der letzte Eintrag ist
// abgeschnitten und wird beim nächsten Speichern entfernt." (file as given,
// code page 437, with its quotes if any).
void writeCutShortIndexNote(std::string_view file);
// Reads keys without echo until one of `allowed` arrives; returns it.
char readKeyFrom(std::string_view allowed);
// The question as a line, then keys until a lower-case j or n; true for j.
bool answeredYes(platform::ScreenText question);
// The integer field at the cursor, width columns, repeated until accept(value).
void readIntFieldAtCursor(int width, std::int16_t& value, const std::function<bool(std::int16_t)>& accept);
// The real field at the cursor, repeated until the value is finite and accept(value).
void readRealFieldAtCursor(int width, int decimals, double& value, const std::function<bool(double)>& accept);
// The same fields, repeated until the value lies in lo..hi.
void readIntInRange(int width, std::int16_t& value, int lo, int hi);
void readRealInRange(int width, int decimals, double& value, double lo, double hi);

}  // namespace common
