// The names a user types for a collage or a polygon. A name stays a plain
// file name in the current directory and never one of the program's own
// files; a refused name is asked again with the reason in one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/screen_text.hpp"

namespace collage {

enum class NameKind {
    collage,  // the file is the name itself, its polygon name + ".pol"
    polygon,  // the file is name + ".pol"
};

// Longest name (bytes): name + ".pol" must fit a file name of 255 bytes.
inline constexpr std::size_t kMaxNameLength = 251;

// Why the name (code page 437) cannot be used, as one German line (code
// page 437, with its leading blank); empty when it can.
std::optional<std::string> nameRefusal(std::string_view name, NameKind kind);
// The same for a name the user types for a new file; besides, a name of
// blanks only or ending in a blank is refused (an inventory listing would
// show it as an empty line, or hide its end). Names already in an inventory
// are read under nameRefusal alone. So are a collage whose polygon file
// would be that of a polygon in "Polygone", and a polygon whose file would
// be that of a collage in "Collagen".
std::optional<std::string> typedNameRefusal(std::string_view name, NameKind kind);

// The line at the cursor's row: the prompt (code page 437) and a line read,
// again with the reason on the row below while the name is refused.
std::string readFileName(platform::ScreenText prompt, NameKind kind);

// The text field at (column, row) starting from `text`, asked again with the
// reason on the row below while the name is refused.
std::string editFileName(int column, int row, std::string text, NameKind kind);

}  // namespace collage
