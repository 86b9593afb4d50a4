// Fresh directories for the tests: a directory of their own under the
// system's temporary folder (made with mkdtemp, so two tests never share
// one), removed with everything in it at the end; and the working directory
// changed for a while, for code that works in the current directory.
#pragma once

#include <filesystem>
#include <string_view>

namespace fractal_testing {

// A fresh, empty directory "<temp>/<stem>-XXXXXX"; throws when none can be
// made.
std::filesystem::path makeTemporaryDirectory(std::string_view stem);

// A fresh directory for the object's lifetime.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(std::string_view stem = "fractal-test");
    ~TemporaryDirectory();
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
    explicit WorkingDirectory(const std::filesystem::path& directory);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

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
