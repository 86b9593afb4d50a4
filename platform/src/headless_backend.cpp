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

// Keys are typed when asked, so an Escape "typed while busy" is the next
// key of the script.
bool HeadlessBackend::takeEscape(Device& device) {
    if (Backend::takeEscape(device)) return true;
    if (next_ >= script_.size() || static_cast<std::uint8_t>(script_[next_]) != 27) return false;
    ++next_;
    return true;
}

void HeadlessBackend::sleepMs(Device&, int ms) {
    if (ms > 0) virtualMs_ += static_cast<std::uint64_t>(ms);
}

std::uint64_t HeadlessBackend::timeOfDayMs(Device&) {
    constexpr std::uint64_t kDayMs = 24ull * 60 * 60 * 1000;
    return (kStartOfDayMs + virtualMs_) % kDayMs;
}

}  // namespace platform
