// Fresh directories for the tests and benchmarks: a directory of their own
// under the system's temporary folder (made with mkdtemp, so two runs never
// share one), removed with everything in it at the end; the working
// directory changed for a while, for code that works in the current
// directory; a file written byte for byte, as a test lays it out before a
// run; and the names of the files in a directory. Header only and
// without GoogleTest, so the benchmarks use it too.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fractal_testing {

// A fresh, empty directory "<temp>/<stem>-XXXXXX"; throws when none can be
// made.
inline std::filesystem::path makeTemporaryDirectory(std::string_view stem) {
    const std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory from " + pattern);
    return std::filesystem::path(name.data());
}

// A fresh directory for the object's lifetime.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(std::string_view stem = "fractal-test") : path_(makeTemporaryDirectory(stem)) {}
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The working directory set to `directory` for the object's lifetime.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& directory) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(directory);
    }
    ~WorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// A file of exactly these bytes (made anew, or overwritten).
inline void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The names of what a directory holds.
inline std::set<std::string> fileNamesIn(const std::filesystem::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
    return names;
}

// Both: a fresh directory that is the working directory for the object's
// lifetime (left again before it is removed).
class InTemporaryDirectory {
public:
    explicit InTemporaryDirectory(std::string_view stem = "fractal-test")
        : directory_(stem), working_(directory_.path()) {}

    const std::filesystem::path& path() const { return directory_.path(); }
    std::filesystem::path operator/(std::string_view name) const { return directory_ / name; }

private:
    TemporaryDirectory directory_;
    WorkingDirectory working_;
};

}  // namespace fractal_testing
