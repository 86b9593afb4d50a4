// The back end's storage hooks, also outside a run (then there is none).
#include "platform/storage.hpp"

#include "current_device.hpp"
#include "platform/device.hpp"

namespace platform {

bool storageQuota(StorageQuota& quota) {
    Device* current = detail::currentDevice;
    return current != nullptr && current->backend().storageQuota(quota.available, quota.total);
}

int filesStored() {
    Device* current = detail::currentDevice;
    return current == nullptr ? 0 : current->backend().filesStored();
}

}  // namespace platform
