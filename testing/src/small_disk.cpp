// A tmpfs of a fixed size for the tests of full disks.
#include "testing/small_disk.hpp"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "testing/temporary_directory.hpp"

namespace fractal_testing {

SmallDisk::SmallDisk(std::uint64_t bytes) {
    try {
        path_ = makeTemporaryDirectory("fractal-disk");
    } catch (const std::exception&) {
        // path_ stays empty, which tells the destructor that there is nothing to remove.
        failure_ = "no temporary directory";
        return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
        mounted_ = true;
    } else {
        failure_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
}

bool SmallDisk::makeReadOnly() {
    if (!mounted_) return false;
    // A remount sets the flags anew, so nosuid and nodev are given again or they would be lost.
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0)
        return true;
    failure_ = std::string("cannot mount the tmpfs read-only: ") + std::strerror(errno);
    return false;
}

SmallDisk::~SmallDisk() {
    // Unmounting comes first, as a mount point cannot be removed. MNT_DETACH takes the disk out of
    // the tree even while a file on it is still open.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace fractal_testing
