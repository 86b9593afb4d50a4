// Whether the disk of the current directory has room for a computation's
// files.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <limits>
#include <string>

#include "common/record_file.hpp"
#include "platform/cp437.hpp"
#include "platform/storage.hpp"

namespace common {

namespace {

struct DiskRoom {
    std::uint64_t available = 0;  // for an unprivileged user
    std::uint64_t total = 0;
};

// False when the file system cannot tell.
bool diskRoomHere(DiskRoom& room) {
    struct statvfs info {};
    if (::statvfs(".", &info) != 0) return false;
    // The block counts are in units of f_frsize; a file system that leaves it 0 is measured by
    // f_bsize.
    const std::uint64_t unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    // Capping the block counts keeps the products below from overflowing. The max with 1 avoids a
    // division by zero when both sizes are 0.
    const std::uint64_t maxBlocks = std::numeric_limits<std::uint64_t>::max() / std::max<std::uint64_t>(unit, 1);
    room.available = std::min<std::uint64_t>(info.f_bavail, maxBlocks) * unit;
    room.total = std::min<std::uint64_t>(info.f_blocks, maxBlocks) * unit;
    // In the browser the files also count against the page's quota.
    platform::StorageQuota quota;
    if (platform::storageQuota(quota)) {
        room.available = std::min(room.available, quota.available);
        room.total = std::min(room.total, quota.total);
    }
    return true;
}

}  // namespace

// A fiftieth of the disk, held between the two limits, yet at most a quarter of it, so the lower
// limit cannot claim a small disk whole. A total of 0 gives a margin of 0.
std::uint64_t freeSpaceMarginFor(std::uint64_t totalBytes) {
    const std::uint64_t share = std::clamp(totalBytes / 50, kFreeSpaceMarginMinBytes, kFreeSpaceMarginMaxBytes);
    return std::min(share, totalBytes / 4);
}

std::uint64_t freeSpaceNeededFor(std::uint64_t bytes) {
    DiskRoom room;
    // A disk of unknown size adds no margin.
    const std::uint64_t margin = freeSpaceMarginFor(diskRoomHere(room) ? room.total : 0);
    // Saturates at the largest value instead of wrapping round to a small one.
    return bytes > std::numeric_limits<std::uint64_t>::max() - margin ? std::numeric_limits<std::uint64_t>::max()
                                                                      : bytes + margin;
}

bool enoughFreeSpaceFor(std::uint64_t bytes) {
    DiskRoom room;
    // An unknown amount of room does not hold up the computation.
    if (!diskRoomHere(room)) return true;
    // Has to come before the subtraction, which is unsigned and would wrap.
    if (bytes > room.available) return false;
    return room.available - bytes >= freeSpaceMarginFor(room.total);
}

// An empty result means there is room; otherwise it is the CP437 message for the screen.
std::string nextStageRoomRefusal(std::uint64_t bytes) {
    if (enoughFreeSpaceFor(bytes)) return {};
    const std::uint64_t needed = freeSpaceNeededFor(bytes);
    // Rounds up, so the amount shown is never less than needed: 1500 bytes with a shift of 10 give
    // 1 plus 1 for the remaining 476, "2 kB".
    const auto roundedUp = [needed](unsigned shift) {
        return (needed >> shift) + ((needed & ((std::uint64_t{1} << shift) - 1)) != 0 ? 1 : 0);
    };
    const std::string amount = needed < (std::uint64_t{1} << 20) ? std::to_string(roundedUp(10)) + " kB"
                                                                 : std::to_string(roundedUp(20)) + " MB";
    return platform::toCp437("Zu wenig Platz auf dem Datenträger für die nächste Stufe (" + amount + " nötig)");
}

// Follows symbolic links. A missing file, a directory and an empty file alike count as 0 bytes.
std::uint64_t regularFileBytes(const char* name) {
    struct stat info {};
    if (::stat(name, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

}  // namespace common
