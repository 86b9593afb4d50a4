/*
 * Feeds a scripted run with input: one position, next_, moves over a string that mixes plain keys
 * with pointer events. A key wait first delivers the pointer events standing before the next key,
 * then queues that key. Time is simulated, as sleeping only adds to a counter from which the time
 * of day is derived. A script that runs out ends the run by throwing ScriptExhausted, while
 * progress, titles and answered clicks are recorded for later reading.
 */
#include "headless/headless_backend.hpp"

#include <cerrno>
#include <filesystem>

#include <charconv>

#include "platform/pointer.hpp"

namespace platform {

namespace {

bool isPointerByte(char c) { return c == kScriptClick || c == kScriptPointer; }

}  // namespace

std::string scriptClick(int x, int y) {
    return std::string(1, kScriptClick) + std::to_string(x) + "," + std::to_string(y) + ";";
}

std::string scriptPointer(int x, int y) {
    return std::string(1, kScriptPointer) + std::to_string(x) + "," + std::to_string(y) + ";";
}

// next_ moves past the whole event before its numbers are parsed, so a malformed event is consumed
// too and cannot stall the loop in waitForKey. Without a closing ';' the event takes the rest of
// the script.
bool HeadlessBackend::takePointerEvent(Device& device) {
    if (next_ >= script_.size() || !isPointerByte(script_[next_])) return false;
    const char kind = script_[next_];
    const std::size_t end = script_.find(';', next_);
    const std::size_t stop = end == std::string::npos ? script_.size() : end;
    const char* first = script_.data() + next_ + 1;
    const char* last = script_.data() + stop;
    next_ = end == std::string::npos ? script_.size() : end + 1;
    int x = 0, y = 0;
    const auto [afterX, xError] = std::from_chars(first, last, x);
    if (xError != std::errc{} || afterX == last || *afterX != ',') return true;
    const auto [afterY, yError] = std::from_chars(afterX + 1, last, y);
    // The second number must end exactly at the ';': "12,34;" is accepted, "12,34x;" is dropped.
    if (yError != std::errc{} || afterY != last) return true;
    if (kind == kScriptPointer) {
        pointerMoved(device, x, y);
    } else {
        pointerMoved(device, x, y);
        if (pointerClicked(device, x, y)) ++clicksAnswered_;
    }
    return true;
}

void HeadlessBackend::waitForKey(Device& device) {
    // If handling an event has put a key in the queue, the wait is over and the script's next key
    // stays unread.
    while (takePointerEvent(device))
        if (!device.keys.empty()) return;
    if (next_ >= script_.size()) throw ScriptExhausted{};
    device.keys.push_back(static_cast<std::uint8_t>(script_[next_++]));
}

// A polling loop sees a key as long as the script has one; when both the
// queue and the script are empty the run ends here instead of spinning.
// Pointer events are no keys: they wait for the next key read.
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
    // A negative value would become a huge unsigned one in the cast.
    if (ms > 0) virtualMs_ += static_cast<std::uint64_t>(ms);
}

std::uint64_t HeadlessBackend::timeOfDayMs(Device&) {
    if (nextClock_ < clock_.size()) return clock_[nextClock_++];
    constexpr std::uint64_t kDayMs = 24ull * 60 * 60 * 1000;
    // Wraps at midnight: 14 hours of sleep after the 10:00 start give 0.
    return (kStartOfDayMs + virtualMs_) % kDayMs;
}

void HeadlessBackend::progressChanged(Device& device) {
    progress_.push_back({device.progress.fraction, device.progress.label, device.progress.active});
}

void HeadlessBackend::titleChanged(Device& device) { titles_.push_back(device.title); }

bool HeadlessBackend::storageQuota(std::uint64_t& available, std::uint64_t& total) {
    if (!quota_) return false;
    available = quota_->available;
    total = quota_->total;
    return true;
}

int HeadlessBackend::filesStored() {
    if (!quota_) return 0;
    std::uint64_t used = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
        std::error_code sizeError;
        if (entry.is_regular_file(sizeError)) used += entry.file_size(sizeError);
    }
    // Files that fill the total exactly still fit.
    return used > quota_->total ? EDQUOT : 0;
}

}  // namespace platform
