// The programs' whole files (a collage, a polygon, an inventory, a picture,
// a gallery index), stored and read through platform/file_store.hpp: a
// store leaves the old files or the new ones, never half of them, and only
// regular files are read. A failure here never ends the program: it comes
// back as the line of the input/output report naming the file, for the
// program to show while it keeps the user's work. Names are code page 437
// (as typed and as kept in the inventories); on disk a file carries the
// UTF-8 form of its name.
#pragma once

#include <cstdint>
#include <limits>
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
// replaced). Nothing on success; else the report line (code page 437), and
// the old file is unchanged.
[[nodiscard]] std::optional<std::string> storeFile(const std::string& name, std::span<const std::uint8_t> bytes);
// Several files as one: all of them or none (see platform::storeFiles).
[[nodiscard]] std::optional<std::string> storeFiles(std::span<const NamedBytes> files);

struct WholeFileRead {
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;  // of the file, also when it is too long to be read
    bool missing = false;    // no file by that name
    bool tooLong = false;    // longer than the limit: nothing read
    std::string failure;     // the report line when it cannot be read (not a regular file, ...)
    int error = 0;           // its error number (errno or platform::kNotARegularFile)
    bool read() const { return !missing && !tooLong && failure.empty(); }
};

// The whole content of the file, at most `maxBytes`.
WholeFileRead readWholeFile(const std::string& name,
                            std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

}  // namespace common
