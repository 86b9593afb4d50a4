// Fresh directories for the tests, and the working directory changed for a
// while.
#include "testing/temporary_directory.hpp"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fractal_testing {

namespace fs = std::filesystem;

fs::path makeTemporaryDirectory(std::string_view stem) {
    const std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the six X in place, so it needs a writable,
    // zero-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory from " + pattern);
    return fs::path(name.data());
}

TemporaryDirectory::TemporaryDirectory(std::string_view stem) : path_(makeTemporaryDirectory(stem)) {}

// With the error code a failed removal leaves files behind instead of throwing from a destructor.
TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

// The old directory is noted before the change. If the change throws, no object exists and the
// working directory is as before.
WorkingDirectory::WorkingDirectory(const fs::path& directory) : previous_(fs::current_path()) {
    fs::current_path(directory);
}

WorkingDirectory::~WorkingDirectory() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

}  // namespace fractal_testing
