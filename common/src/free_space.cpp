// Whether the disk of the current directory has room for a computation's
// files.
#include <sys/statvfs.h>

#include <algorithm>
#include <limits>

#include "common/record_file.hpp"

namespace common {

bool enoughFreeSpaceFor(std::uint64_t bytes) {
    struct statvfs info {};
    if (::statvfs(".", &info) != 0) return true;
    const std::uint64_t unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    const std::uint64_t maxBlocks = std::numeric_limits<std::uint64_t>::max() / std::max<std::uint64_t>(unit, 1);
    const std::uint64_t available = std::min<std::uint64_t>(info.f_bavail, maxBlocks) * unit;
    const std::uint64_t total = std::min<std::uint64_t>(info.f_blocks, maxBlocks) * unit;
    const std::uint64_t margin = std::max<std::uint64_t>(kFreeSpaceMarginBytes, total / 50);
    if (bytes > available) return false;
    return available - bytes >= margin;
}

}  // namespace common
