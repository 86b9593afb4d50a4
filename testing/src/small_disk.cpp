// A tmpfs of a fixed size for the tests of full disks.
#include "testing/small_disk.hpp"

#include <stdlib.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fractal_testing {

// Mounts a tmpfs limited to the given number of bytes on a fresh temporary directory, and takes
// both away on destruction. A failed step leaves its reason in failure_; path_ and mounted_ record
// how far construction came.
SmallDisk::SmallDisk(std::uint64_t bytes) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fractal-disk-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        failure_ = "no temporary directory";
        return;
    }
    path_ = name.data();
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
        mounted_ = true;
    } else {
        failure_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files on the tmpfs are still open.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    // path_ is empty when mkdtemp failed.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace fractal_testing
