// What the back end adds to the programs' files: a storage quota smaller
// than the disk (the browser's), and stored files that must reach
// persistent storage before the program goes on.
#pragma once

#include <cstdint>

namespace platform {

struct StorageQuota {
    std::uint64_t available = 0;  // bytes that may still be written
    std::uint64_t total = 0;      // the whole quota
};

// The quota of the current directory's storage, when the back end has one
// (the browser's); false on a plain disk, whose room statvfs tells.
bool storageQuota(StorageQuota& quota);

// Called after every completed store of a user's file: the back end makes
// the current directory's files persistent before returning. Returns 0, or
// the errno value of the failure (EDQUOT when the quota is full).
int filesStored();

}  // namespace platform
