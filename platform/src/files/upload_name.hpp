// The names under which the page takes a file of the user's computer into
// a program's folder: names the programs can type, list and store again.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Longest name in bytes of the file name (UTF-8: ä, ö, ü, ß count twice), as
// for the names the programs take: with ".pol" it fits 255 bytes.
inline constexpr std::size_t kMaxUploadNameBytes = 251;

// Why a file cannot come in under this UTF-8 name (after "/" and "\" became
// "_"), as one German line; empty when it can. Refused: an empty name,
// control characters (NUL too), a hidden name (the programs' own files
// begin with ".fraktal-"), a character without a code page 437 byte, and
// a name longer than kMaxUploadNameBytes.
std::optional<std::string> uploadNameRefusal(std::string_view name);

}  // namespace platform
