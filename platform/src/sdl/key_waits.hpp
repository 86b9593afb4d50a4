// Waits for a key as the window and the page show them. KeyWaitTimer: the
// text cursor blinks in phases of kCursorBlink from the start of the wait,
// and an any-key wait without a prompt of the picture's own shows the key
// hint after kKeyHintDelayMs; the back ends present the picture again when
// advance() says something changed, and sleep until nextChange().
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/device.hpp"
#include "platform/keyboard.hpp"

namespace platform::sdl {

inline constexpr std::chrono::milliseconds kCursorBlink{500};

class KeyWaitTimer {
public:
    using Clock = std::chrono::steady_clock;

    KeyWaitTimer(bool blinking, bool hintWanted, Clock::time_point start)
        : blinking_(blinking),
          hintWanted_(hintWanted),
          start_(start),
          hintAt_(start + std::chrono::milliseconds(kKeyHintDelayMs)) {}

    // Moves the wait on to `now`; true when the cursor's phase changed or
    // the hint became due.
    bool advance(Clock::time_point now) {
        bool changed = false;
        if (hintWanted_ && !hintShown_ && now >= hintAt_) {
            hintShown_ = true;
            changed = true;
        }
        if (blinking_) {
            const Clock::rep phase = (now - start_) / kCursorBlink;
            if (phase != phase_) {
                phase_ = phase;
                changed = true;
            }
        }
        return changed;
    }

    // The cursor is on as the wait begins, so typing shows it steadily.
    bool cursorOn() const { return blinking_ && phase_ % 2 == 0; }
    bool hintShown() const { return hintShown_; }

    // When advance() will next have something to say; none when nothing
    // changes until a key arrives.
    std::optional<Clock::time_point> nextChange() const {
        std::optional<Clock::time_point> at;
        if (hintWanted_ && !hintShown_) at = hintAt_;
        if (blinking_) {
            const Clock::time_point blink = start_ + (phase_ + 1) * kCursorBlink;
            at = at ? std::min(*at, blink) : blink;
        }
        return at;
    }

private:
    bool blinking_;
    bool hintWanted_;
    Clock::time_point start_;
    Clock::time_point hintAt_;
    Clock::rep phase_ = 0;
    bool hintShown_ = false;
};

// Keeps a fatal error's message shown until a key. Ending the run here (the
// window closed, the page left) must not turn the error into a regular end,
// so that ProgramExit is swallowed.
inline void waitOutFatalMessage(Backend& backend, Device& device) {
    try {
        backend.discardTypedAhead(device);
        backend.waitForKey(device);
        device.keys.clear();
    } catch (const ProgramExit&) {
    }
}

}  // namespace platform::sdl
