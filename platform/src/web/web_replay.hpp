// The keys of a link to the page (#PROGRAM:KEYS), replayed as a headless
// run types them: one whenever the program asks for a key, as fast as it
// takes them, with nothing painted until the last one is used up; then the
// program is the user's. Files the keys tried to load that are not in this
// browser's folder are named at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"

namespace platform::web {

class Replay {
public:
    // The keys as the page sends them: UTF-8 text with Enter "\r",
    // Backspace "\b" and Escape "\x1b"; characters without a code page 437
    // form and other control characters are dropped.
    void add(std::string_view text);

    // The times of day the recorded run read (its random numbers' seeds),
    // as the recipe keeps them ("49012345,49013001"); a text that is no such
    // list is dropped.
    void setClock(std::string_view text);
    // The next of them, while there is one.
    std::optional<std::uint64_t> nextClockReading();

    // While the replay runs: from the first key to the program's first
    // request for a key after the last one.
    bool active() const { return active_; }
    // Whether every key has been typed.
    bool finished() const { return next_ >= keys_.size(); }
    // Queues the next key; false when none is left.
    bool typeNext(Device& device);
    // An Escape that is the next key is taken (the program hurried).
    bool takeEscape();
    // A file that a read did not find while the replay runs.
    void fileMissing(const std::string& path);
    // Ends the replay: the files it missed that are still missing (a store
    // may have made one meanwhile), one per line.
    std::string finish();

private:
    std::string keys_;  // code page 437
    std::size_t next_ = 0;
    bool active_ = false;
    std::vector<std::string> missing_;
    std::vector<std::uint64_t> clock_;
    std::size_t nextClock_ = 0;
};

}  // namespace platform::web
