// Whole files of the collage program. A store goes to a temporary file in
// the same directory, which is then renamed over the old one, so a failure
// or a kill leaves either the old file or the new one, never half of it.
// Names are code page 437 (as typed and as kept in the inventories); on disk
// a file carries the UTF-8 form of its name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace collage {

// Writes the bytes as the file `name` (created or replaced). A failure ends
// the program with the input/output error report.
void storeFile(const std::string& name, std::span<const std::uint8_t> bytes);

// The whole content of the file; empty when it does not exist. A name that
// is not a regular file (a directory, a device, a pipe) and other failures
// end the program with the input/output error report.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& name);

}  // namespace collage
