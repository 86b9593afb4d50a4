#include "sdl/sdl_backend.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "console/local_clock.hpp"
#include "platform/cp437.hpp"
#include "platform/image.hpp"
#include "platform/keyboard.hpp"
#include "platform/pointer.hpp"
#include "platform/progress.hpp"
#include "sdl/screenshot_notice.hpp"
#include "sdl/sdl_event_wait.hpp"

namespace platform::sdl {

namespace {

int timeoutMs(std::chrono::steady_clock::duration timeout) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
    return static_cast<int>(std::clamp<long long>(ms, 0, 1000));
}

}  // namespace

SdlBackend::SdlBackend(Window& window, std::string programName)
    : window_(window), programName_(std::move(programName)) {}

frame::FrameExtras SdlBackend::extras(const Device& device, bool cursorOn, bool keyHint) const {
    FrameExtras result;
    result.textCursor = cursorOn;
    result.overlayCursor = cursorOn;
    result.forceText = fatalMessageShown_;
    result.progress = device.progress.active && Clock::now() - device.progress.started >= kProgressDelay;
    result.keyHint = keyHint;
    if (noticeEnd_) result.notice = notice_;
    return result;
}

void SdlBackend::present(Device& device, const FrameExtras& frameExtras) {
    lastExtras_ = frameExtras;
    presentedScreen_ = device.shown;
    window_.present(device, frameExtras);
    lastPresentEnd_ = Clock::now();
}

void SdlBackend::presentUpdate(Device& device, const FrameExtras& frameExtras) {
    if (device.shown != presentedScreen_) {
        present(device, frameExtras);
        return;
    }
    lastExtras_ = frameExtras;
    window_.presentChanges(device, frameExtras);
    lastPresentEnd_ = Clock::now();
}

void SdlBackend::handlePointer(Device& device, const SDL_Event& event) {
    const bool readoutShown = !pointerReadout(device).empty();
    if (event.type == SDL_MOUSEMOTION) {
        if (const auto pixel = window_.screenPixelAt(event.motion.x, event.motion.y)) {
            pointerMoved(device, pixel->x, pixel->y);
        } else {
            pointerLeft(device);
        }
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        if (const auto pixel = window_.screenPixelAt(event.button.x, event.button.y)) {
            pointerMoved(device, pixel->x, pixel->y);
            pointerClicked(device, pixel->x, pixel->y);
        }
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        pointerLeft(device);
    }
    // Only the band changes: the readout under the moving pointer.
    if (readoutShown || !pointerReadout(device).empty()) {
        window_.presentChanges(device, lastExtras_);
        lastPresentEnd_ = Clock::now();
    }
}

void SdlBackend::handleEvent(Device& device, const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE)) {
        handlePointer(device, event);
        return;
    }
    switch (translateEvent(event, SDL_GetModState(), device.keys)) {
        case EventEffect::quit: throw ProgramExit{0};
        case EventEffect::toggleFullScreen:
            window_.toggleFullScreen();
            present(device, lastExtras_);
            break;
        case EventEffect::screenshot: saveScreenshot(device); break;
        case EventEffect::redraw: present(device, lastExtras_); break;
        case EventEffect::keysQueued:
        case EventEffect::none: break;
    }
}

void SdlBackend::pumpEvents(Device& device) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handleEvent(device, event);
    endNoticeWhenDue(device);
}

void SdlBackend::waitForEvents(Device& device, Clock::duration timeout) {
    if (waitForQueuedEvents(window_.eventConnection(), timeoutMs(timeout))) {
        pumpEvents(device);
    } else {
        endNoticeWhenDue(device);
    }
}

void SdlBackend::saveScreenshot(Device& device) {
    // The folder as the student knows it: absolute, the home as "~".
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::current_path(ignored);
    int error = 0;
    const std::string path =
        platform::saveScreenshot(device, folder.empty() ? "." : folder.string(), programName_, &error);
    const char* home = std::getenv("HOME");
    notice_ = screenshotNotice(path, error, home != nullptr ? home : "", frame::kBandColumns);
    // And whole on standard output, for a terminal.
    std::cout << fromCp437(screenshotNotice(path, error, home != nullptr ? home : "", std::string::npos)) << std::endl;
    noticeEnd_ = Clock::now() + kBandNoticeTime;
    FrameExtras shown = lastExtras_;
    shown.notice = notice_;
    present(device, shown);
}

void SdlBackend::endNoticeWhenDue(Device& device) {
    if (!noticeEnd_ || Clock::now() < *noticeEnd_) return;
    noticeEnd_.reset();
    notice_.clear();
    FrameExtras shown = lastExtras_;
    shown.notice.clear();
    present(device, shown);
}

std::string SdlBackend::fullTitle() const {
    return shownTitle_.empty() ? programName_ : programName_ + " — " + shownTitle_;
}

void SdlBackend::progressChanged(Device& device) {
    // Work that draws nothing for a while still keeps the window alive and
    // shows how far it is; the drawing's own refreshes show the band too.
    pumpEvents(device);
    const FrameExtras now = extras(device, false, false);
    if (now.progress == lastExtras_.progress && !now.progress) return;
    if (now.progress && now.progress == lastExtras_.progress && Clock::now() - lastPresentEnd_ < kProgressInterval)
        return;
    present(device, now);
}

void SdlBackend::pointQuestionChanged(Device& device) {
    const bool asking = device.lineEdit.axis != PointAxis::none && device.pointer.window.has_value();
    window_.followPointer(asking);
    if (!asking) return;
    // The readout starts where the pointer already is.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    const auto pixel = SDL_GetMouseFocus() == window_.handle() ? window_.screenPixelAt(x, y) : std::nullopt;
    if (pixel) {
        pointerMoved(device, pixel->x, pixel->y);
    } else {
        pointerLeft(device);
    }
}

void SdlBackend::titleChanged(Device& device) {
    shownTitle_ = fromCp437(device.title);
    window_.setTitle(fullTitle());
}

void SdlBackend::waitForKey(Device& device) { frame::waitForKeyShown(*this, device, fatalMessageShown_); }

void SdlBackend::show(Device& device, const FrameExtras& frameExtras, bool whole) {
    if (whole) {
        present(device, frameExtras);
        return;
    }
    lastExtras_ = frameExtras;
    window_.presentChanges(device, lastExtras_);
    lastPresentEnd_ = Clock::now();
}

void SdlBackend::sleepUntil(Device& device, std::optional<Clock::time_point> wakeAt) {
    // Events are pumped at least once a second, and a notice in the band
    // goes when its time is up.
    const auto now = Clock::now();
    Clock::time_point until = std::min(now + std::chrono::seconds(1), wakeAt.value_or(Clock::time_point::max()));
    if (noticeEnd_) until = std::min(until, *noticeEnd_);
    waitForEvents(device, until - now);
}

bool SdlBackend::keyWaiting(Device& device) {
    pumpEvents(device);
    // A loop that only polls for a key still sees its pictures appear.
    if (Clock::now() - lastPresentEnd_ >= std::chrono::milliseconds(30))
        presentUpdate(device, extras(device, false, false));
    return !device.keys.empty();
}

void SdlBackend::refresh(Device& device) {
    pumpEvents(device);
    // Presenting must not slow the drawing down much: when a present is
    // slow (software rendering of a large window), wait at least twice as
    // long as it took before the next one. A screen switch is shown at once,
    // and the waits present anyway.
    const auto sinceLast = Clock::now() - lastPresentEnd_;
    if (device.shown == presentedScreen_ && sinceLast < 2 * window_.lastPresentCost()) return;
    presentUpdate(device, extras(device, false, false));
}

void SdlBackend::sleepMs(Device& device, int ms) {
    pumpEvents(device);
    // What was drawn before the pause (a blinking cross: a few pixels) is
    // shown once; the pause itself presents nothing.
    presentUpdate(device, extras(device, false, false));
    // Asleep until the time is up; an event wakes it early only to be
    // handled.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    while (Clock::now() < deadline) sleepUntil(device, deadline);
}

std::uint64_t SdlBackend::timeOfDayMs(Device&) { return detail::localTimeOfDayMs(); }

void SdlBackend::discardTypedAhead(Device& device) {
    pumpEvents(device);
    device.keys.clear();
}

bool SdlBackend::takeEscape(Device& device) {
    pumpEvents(device);
    return Backend::takeEscape(device);
}

void SdlBackend::acknowledgeFatalMessage(Device& device) {
    fatalMessageShown_ = true;
    frame::waitOutFatalMessage(*this, device);
    fatalMessageShown_ = false;
}

}  // namespace platform::sdl
