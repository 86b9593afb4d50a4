// Texts that must fit the rows of the graphics screen's bottom band (code
// page 437, one column per byte): long file names shortened in the middle,
// lines broken between words, and what still does not fit cut at a word
// and ended with "...".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_text.hpp"

namespace common {

// The longest file name a message shows whole.
inline constexpr std::size_t kShownNameColumns = 24;

// A file name as a message shows it: a name longer than maxColumns keeps
// its start and its end (where "dat" or "par" tells what it is) around
// "...", maxColumns in all.
std::string shownFileName(std::string_view name, std::size_t maxColumns = kShownNameColumns);

// The text within `columns` columns: unchanged when it fits; otherwise cut
// after the last word that leaves room for "..." and ended with "..." (cut
// inside the first word when that alone is too long).
std::string fitToColumns(platform::ScreenText text, std::size_t columns);

// The text on at most `rows` rows of `columns` columns: broken before a
// blank (which is dropped) as long as rows remain, the last row fitted as
// fitToColumns does. At least one row, also for an empty text.
std::vector<std::string> wrapToRows(platform::ScreenText text, std::size_t columns, std::size_t rows);

}  // namespace common
