// A small file system of its own for the tests of full disks: a tmpfs of a
// given size mounted on a fresh temporary directory, unmounted and removed
// again at the end. Mounting needs the right to mount (root); without it
// mounted() is false and the test skips itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace fractal_testing {

class SmallDisk {
public:
    explicit SmallDisk(std::uint64_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Mounts it again read-only (what is on it stays readable); false, with
    // the reason in failure(), when that is not allowed.
    bool makeReadOnly();
    const std::filesystem::path& path() const { return path_; }
    // Why mounting failed, for the skip message.
    const std::string& failure() const { return failure_; }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string failure_;
};

}  // namespace fractal_testing
