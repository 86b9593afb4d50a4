#include "headless_backend.hpp"

namespace platform {

void HeadlessBackend::waitForKey(Device& device) {
    if (next_ >= script_.size()) throw ScriptExhausted{};
    device.keys.push_back(static_cast<std::uint8_t>(script_[next_++]));
}

// A polling loop sees a key as long as the script has one; when both the
// queue and the script are empty the run ends here instead of spinning.
bool HeadlessBackend::keyWaiting(Device& device) {
    if (!device.keys.empty() || next_ < script_.size()) return true;
    throw ScriptExhausted{};
}

void HeadlessBackend::sleepMs(Device&, int ms) {
    if (ms > 0) virtualMs_ += static_cast<std::uint64_t>(ms);
}

std::uint64_t HeadlessBackend::timeOfDayMs(Device&) {
    constexpr std::uint64_t kDayMs = 24ull * 60 * 60 * 1000;
    return (kStartOfDayMs + virtualMs_) % kDayMs;
}

}  // namespace platform
