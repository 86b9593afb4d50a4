// Waits for a key as the window and the page show them, the same in both.
// KeyWaitTimer: the text cursor blinks in phases of kCursorBlink from the
// start of the wait, and an any-key wait without a prompt of the picture's
// own shows the key hint after kKeyHintDelayMs. waitForKeyShown: the wait
// itself, over the few steps in which the back ends differ (KeyWaitScreen):
// the picture is presented again when the timer says something changed, and
// the back end sleeps until its next change or an event.
#pragma once

#include <algorithm>
#include <chrono>
#include <optional>

#include "frame/frame_composition.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"

namespace platform::frame {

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

// What a back end does for a key wait.
class KeyWaitScreen {
public:
    using Clock = KeyWaitTimer::Clock;

    virtual ~KeyWaitScreen() = default;
    virtual Clock::time_point now() const { return Clock::now(); }
    // Moves the keys and events that have arrived on (keys into device.keys).
    virtual void takeEvents(Device& device) = 0;
    // The extras of the frame during the wait.
    virtual FrameExtras extras(const Device& device, bool cursorOn, bool keyHint) const = 0;
    // Shows the picture with these extras: the whole of it anew, or only
    // what changed since the last showing (the blinking cursor, the hint).
    virtual void show(Device& device, const FrameExtras& extras, bool whole) = 0;
    // Sleeps until an event arrives or at the latest until `wakeAt` (none:
    // nothing changes until an event), and takes what came.
    virtual void sleepUntil(Device& device, std::optional<Clock::time_point> wakeAt) = 0;
};

// Waits until device.keys holds a key. A waiting program redraws nothing but
// its blinking cursor and the hint, and only what they change: a picture
// without a cursor is shown once and then costs nothing until a key or an
// event arrives. The cursor blinks on the text screen, behind a line read in
// the band, and under a fatal message (fatalMessageShown).
void waitForKeyShown(KeyWaitScreen& screen, Device& device, bool fatalMessageShown);

// Keeps a fatal error's message shown until a key, which the key hint asks
// for after its delay. Ending the run here (the window closed, the page
// left) must not turn the error into a regular end, so that ProgramExit is
// swallowed.
inline void waitOutFatalMessage(Backend& backend, Device& device) {
    const KeyWaitState before = device.keyWait;
    device.keyWait = {true, false};
    try {
        backend.discardTypedAhead(device);
        backend.waitForKey(device);
        device.keys.clear();
    } catch (const ProgramExit&) {
    }
    device.keyWait = before;
}

}  // namespace platform::frame
