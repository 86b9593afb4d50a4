// The current device, its refresh pacing and the standard palette.
#include "platform/device.hpp"

#include "current_device.hpp"
#include "platform/screen_text.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace detail {

Device* currentDevice = nullptr;

}  // namespace detail

using detail::currentDevice;

namespace {

constexpr auto kRefreshInterval = std::chrono::milliseconds(30);

}  // namespace

const std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// Finds the first 27 in the queue and drops it with the keys before it, while later keys stay.
// With 65, 27, 66 queued it returns true and leaves 66; without a 27 the queue is unchanged.
bool Backend::takeEscape(Device& device) {
    for (auto key = device.keys.begin(); key != device.keys.end(); ++key) {
        if (*key != 27) continue;
        device.keys.erase(device.keys.begin(), key + 1);
        return true;
    }
    return false;
}

Device::Device(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), lastRefresh_(std::chrono::steady_clock::now()) {
    text.cells.fill(' ');
}

Device::~Device() = default;

// Skips the interval test of checkRefresh but restarts its count and clock, so the next paced
// refresh is at least 30 ms away.
void Device::refreshNow() {
    opsSinceCheck_ = 0;
    lastRefresh_ = std::chrono::steady_clock::now();
    backend_->refresh(*this);
}

void Device::noteHighText(std::string_view bytes) {
    constexpr std::size_t kKept = 8;
    // The size test comes first, so once 8 texts are kept no further bytes are examined.
    if (unconvertedTexts.size() < kKept && looksLikeUtf8(bytes)) unconvertedTexts.emplace_back(bytes);
}

void Device::checkRefresh() {
    // Reset even if the refresh is skipped below: a call 20 ms after the last refresh clears the
    // count but leaves lastRefresh_ alone, so the 30 ms keep running.
    opsSinceCheck_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastRefresh_ < kRefreshInterval) return;
    lastRefresh_ = now;
    backend_->refresh(*this);
}

namespace detail {

void noteMissingFile(const std::string& path) {
    if (currentDevice != nullptr) currentDevice->backend().fileMissing(path);
}

void noCurrentDevice() {
    std::fputs("platform: no current device (program code called outside runInWindow/runHeadless)\n", stderr);
    std::abort();
}

}  // namespace detail

Device& device() { return detail::activeDevice(); }

// Scopes can nest because each puts back the device it replaced; they must end in reverse order,
// and the device must outlive its scope.
DeviceScope::DeviceScope(Device& device) : previous_(currentDevice) { currentDevice = &device; }

DeviceScope::~DeviceScope() { currentDevice = previous_; }

}  // namespace platform
