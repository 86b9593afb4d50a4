// The window back end: keys from the window's events, the screens shown in
// it, waits that keep the window alive.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>

#include "frame/frame_composition.hpp"
#include "frame/key_wait.hpp"
#include "platform/device.hpp"
#include "sdl/sdl_events.hpp"
#include "sdl/sdl_window.hpp"

namespace platform::sdl {

// How long the band shows where F12 saved the picture (or why it did not).
inline constexpr std::chrono::milliseconds kBandNoticeTime{3000};

class SdlBackend final : public Backend, private frame::KeyWaitScreen {
public:
    // programName: the window title, and the stem of the F12 screenshots.
    SdlBackend(Window& window, std::string programName);

    void waitForKey(Device& device) override;
    bool keyWaiting(Device& device) override;
    void refresh(Device& device) override;
    void sleepMs(Device& device, int ms) override;
    std::uint64_t timeOfDayMs(Device& device) override;
    void discardTypedAhead(Device& device) override;
    void acknowledgeFatalMessage(Device& device) override;
    bool takeEscape(Device& device) override;
    void titleChanged(Device& device) override;
    void progressChanged(Device& device) override;
    void pointQuestionChanged(Device& device) override;

    // Handles every pending event. Throws ProgramExit{0} when the window
    // was closed.
    void pumpEvents(Device& device);
    // One event, as the pumps handle it.
    void handleEvent(Device& device, const SDL_Event& event);

private:
    using Clock = std::chrono::steady_clock;
    using FrameExtras = frame::FrameExtras;

    FrameExtras extras(const Device& device, bool cursorOn, bool keyHint) const override;
    // The key wait's steps (frame::waitForKeyShown).
    void takeEvents(Device& device) override { pumpEvents(device); }
    void show(Device& device, const FrameExtras& extras, bool whole) override;
    void sleepUntil(Device& device, std::optional<Clock::time_point> wakeAt) override;
    // A mouse event: the pointer's pixel for the point questions.
    void handlePointer(Device& device, const SDL_Event& event);
    void present(Device& device, const FrameExtras& extras);
    // The same screen as last presented: only what changed since (nothing
    // at all when nothing did); another screen: present().
    void presentUpdate(Device& device, const FrameExtras& extras);
    // F12: the picture saved, and the band says where or why not.
    void saveScreenshot(Device& device);
    void endNoticeWhenDue(Device& device);
    // The program's name, and what it shows when it said so.
    std::string fullTitle() const;
    // Waits at most `timeout` for an event and handles what came.
    void waitForEvents(Device& device, Clock::duration timeout);

    Window& window_;
    std::string programName_;
    FrameExtras lastExtras_{};
    Clock::time_point lastPresentEnd_{};
    ScreenKind presentedScreen_ = ScreenKind::text;
    std::string notice_;  // in the band until noticeEnd_ (code page 437)
    std::optional<Clock::time_point> noticeEnd_;
    std::string shownTitle_;  // what the program last said it shows (UTF-8)
    bool fatalMessageShown_ = false;
};

}  // namespace platform::sdl
