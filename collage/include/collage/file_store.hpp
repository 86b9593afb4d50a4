// Reading the collage program's whole files (they are stored through
// common::storeFile). Names are code page 437 (as typed and as kept in the
// inventories); on disk a file carries the UTF-8 form of its name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace collage {

// The whole content of the file; empty when it does not exist. A name that
// is not a regular file (a directory, a device, a pipe) and other failures
// end the program with the input/output error report.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& name);

}  // namespace collage
