// The window back end: keys from the window's events, the screens shown in
// it, waits that keep the window alive.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/device.hpp"
#include "sdl/key_waits.hpp"
#include "sdl/sdl_events.hpp"
#include "sdl/sdl_frame.hpp"
#include "sdl/sdl_window.hpp"

namespace platform::sdl {

inline constexpr std::chrono::milliseconds kTitleNoticeTime{3000};
inline constexpr std::chrono::milliseconds kSleepSlice{10};

class SdlBackend final : public Backend {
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

    FrameExtras extras(const Device& device, bool cursorOn) const;
    // A mouse event: the pointer's pixel for the point questions.
    void handlePointer(Device& device, const SDL_Event& event);
    void present(Device& device, const FrameExtras& extras);
    void saveScreenshot(Device& device);
    void restoreTitleWhenDue();
    // The program's name, and what it shows when it said so.
    std::string fullTitle() const;
    // Waits at most `timeout` for an event and handles what came.
    void waitForEvents(Device& device, Clock::duration timeout);

    Window& window_;
    std::string programName_;
    FrameExtras lastExtras_{};
    Clock::time_point lastPresentEnd_{};
    ScreenKind presentedScreen_ = ScreenKind::text;
    std::optional<Clock::time_point> titleRestoreAt_;
    std::string shownTitle_;  // what the program last said it shows (UTF-8)
    bool fatalMessageShown_ = false;
    bool keyHintShown_ = false;  // "weiter mit einer Taste" is due in the running wait
};

}  // namespace platform::sdl
