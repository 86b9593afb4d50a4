// Fitting texts into the rows of the bottom band.
#include "common/text_fit.hpp"

#include <algorithm>

namespace common {

namespace {

constexpr std::string_view kEllipsis = "...";

}  // namespace

// Keeps both ends of a long name, about two thirds of the room going to the front: a limit of 20
// leaves 17 characters, 12 before the dots and 5 after.
std::string shownFileName(std::string_view name, std::size_t maxColumns) {
    // At a limit of five or less a longer name comes back whole, so the result can exceed
    // maxColumns.
    if (name.size() <= maxColumns || maxColumns <= kEllipsis.size() + 2) return std::string(name);
    const std::size_t kept = maxColumns - kEllipsis.size();
    const std::size_t tail = kept / 3;
    const std::size_t head = kept - tail;
    return std::string(name.substr(0, head)) + std::string(kEllipsis) + std::string(name.substr(name.size() - tail));
}

std::string fitToColumns(platform::ScreenText shown, std::size_t columns) {
    const std::string_view text = shown.bytes();
    if (text.size() <= columns) return std::string(text);
    if (columns <= kEllipsis.size()) return std::string(kEllipsis.substr(0, columns));
    const std::size_t room = columns - kEllipsis.size();
    // The last blank that keeps a word before it within the room.
    std::size_t cut = text.rfind(' ', room);
    while (cut != std::string_view::npos && cut > 0 && text[cut - 1] == ' ') --cut;
    // Without a word before the blank, the cut falls at the room itself, even inside a word.
    if (cut == std::string_view::npos || cut == 0 || text.find_first_not_of(' ') >= cut) cut = room;
    return std::string(text.substr(0, cut)) + std::string(kEllipsis);
}

// Returns at least one row, even for empty text or when rows is 0.
std::vector<std::string> wrapToRows(platform::ScreenText shown, std::size_t columns, std::size_t rows) {
    std::string_view text = shown.bytes();
    std::vector<std::string> result;
    rows = std::max<std::size_t>(rows, 1);
    // The last row is held back for the remainder, which fitToColumns shortens if needed.
    while (result.size() + 1 < rows && text.size() > columns) {
        // A blank at index columns still counts, since the row before it is exactly full.
        const std::size_t cut = text.rfind(' ', columns);
        if (cut == std::string_view::npos || cut == 0) break;
        result.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    result.push_back(fitToColumns(platform::screenBytes(text), columns));
    return result;
}

}  // namespace common
