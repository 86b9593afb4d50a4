// The programs' whole files (a collage, a polygon, an inventory, a picture,
// a gallery index), stored and read through platform/file_store.hpp: a
// store leaves the old file or the new one, never half of it, and only
// regular files are read. Names are code page 437 (as typed and as kept in
// the inventories); on disk a file carries the UTF-8 form of its name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common {

struct NamedBytes {
    std::string name;
    std::span<const std::uint8_t> bytes;
};

// Writes the bytes as the file `name` in the current directory (created or
// replaced). A failure removes the temporary file and ends the program with
// the input/output error report naming `name`.
void storeFile(const std::string& name, std::span<const std::uint8_t> bytes);
// Several files as one (see platform::storeFiles).
void storeFiles(std::span<const NamedBytes> files);

// The whole content of the file; empty when it does not exist. A name that
// is not a regular file (a directory, a device, a pipe) and other failures
// end the program with the input/output error report.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& name);

}  // namespace common
