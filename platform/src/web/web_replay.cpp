/*
 * Decodes key text into a byte queue that typeNext and takeEscape consume through one shared
 * index; clock readings have their own. Using up the keys leaves the replay active until finish,
 * so files missed after the last key are still gathered.
 */
#include "web/web_replay.hpp"

#include <sys/stat.h>

#include <algorithm>

#include "console/cp437_internal.hpp"
#include "platform/keyboard.hpp"
#include "platform/recipe.hpp"

namespace platform::web {

void Replay::add(std::string_view text) {
    for (std::size_t index = 0; index < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[index]);
        if (byte == kEnter || byte == kBackspace || byte == kEscape) {
            keys_.push_back(static_cast<char>(byte));
            ++index;
            continue;
        }
        // Moves index past the whole UTF-8 character, so the loop adds nothing here.
        const int code = detail::nextCp437Byte(text, index);
        if (code >= 32) keys_.push_back(static_cast<char>(code));
    }
    // Text whose characters were all dropped starts no replay.
    active_ = next_ < keys_.size();
}

void Replay::setClock(std::string_view text) {
    clock_ = clockReadingsIn(text).value_or(std::vector<std::uint64_t>{});
    nextClock_ = 0;
}

std::optional<std::uint64_t> Replay::nextClockReading() {
    if (nextClock_ >= clock_.size()) return std::nullopt;
    return clock_[nextClock_++];
}

bool Replay::typeNext(Device& device) {
    if (next_ >= keys_.size()) return false;
    device.keys.push_back(static_cast<std::uint8_t>(keys_[next_++]));
    return true;
}

bool Replay::takeEscape() {
    // An Escape behind other keys stays queued, keeping the recorded order.
    if (next_ >= keys_.size() || static_cast<std::uint8_t>(keys_[next_]) != kEscape) return false;
    ++next_;
    return true;
}

void Replay::fileMissing(const std::string& path) {
    if (active_ && std::find(missing_.begin(), missing_.end(), path) == missing_.end()) missing_.push_back(path);
}

std::string Replay::finish() {
    active_ = false;
    std::string names;
    for (const std::string& path : missing_) {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0) continue;
        // Without a slash, npos + 1 wraps to 0 and the whole path is kept; "a/b.dat" gives
        // "b.dat".
        names += path.substr(path.find_last_of('/') + 1) + "\n";
    }
    missing_.clear();
    return names;
}

}  // namespace platform::web
