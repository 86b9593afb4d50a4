// Whole files that the user asks to store (a collage, a polygon, an
// inventory, a picture, a gallery index). A store goes to a temporary file
// in the current directory, which is then renamed over the old one, so a
// failure or a kill leaves either the old file or the new one, never half
// of it. Names are code page 437; on disk a file carries the UTF-8 form of
// its name.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace common {

// Writes the bytes as the file `name` in the current directory (created or
// replaced). A failure removes the temporary file and ends the program with
// the input/output error report naming `name`.
void storeFile(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace common
