// The browser back end: keys from the page's keyboard events, the screens
// painted into its canvas, waits that give the browser control, the
// program's folder kept in the browser's persistent storage.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame_composition.hpp"
#include "frame/key_wait.hpp"
#include "platform/device.hpp"
#include "web/web_replay.hpp"

namespace platform::web {

class WebBackend final : public Backend, private frame::KeyWaitScreen {
public:
    // Takes the keys of a link the page was opened with (a replay), if any.
    WebBackend();
    void waitForKey(Device& device) override;
    bool keyWaiting(Device& device) override;
    void refresh(Device& device) override;
    void sleepMs(Device& device, int ms) override;
    std::uint64_t timeOfDayMs(Device& device) override;
    void discardTypedAhead(Device& device) override;
    void acknowledgeFatalMessage(Device& device) override;
    bool takeEscape(Device& device) override;
    bool storageQuota(std::uint64_t& available, std::uint64_t& total) override;
    int filesStored() override;
    void progressChanged(Device& device) override;
    void titleChanged(Device& device) override;
    void pointQuestionChanged(Device& device) override;
    void fileMissing(const std::string& path) override { replay_.fileMissing(path); }

    // What is shown, without cursor and input band: for "Bild speichern"
    // and the page's tests.
    const std::vector<std::uint8_t>& snapshot(const Device& device);

private:
    using Clock = std::chrono::steady_clock;

    // Moves the keys the page has gathered into the device's queue; ends
    // the program when the page asked for it.
    void takeKeys(Device& device);
    // The replay of a link's keys: the next one, or its end when the
    // program asks for more than it had (the page hears of it).
    bool replayKey(Device& device);
    // A pointer event of the page's stream at text[index] (past its first
    // byte); advances index past it.
    void takePointerEvent(Device& device, std::string_view text, std::size_t& index);
    using FrameExtras = frame::FrameExtras;

    FrameExtras extras(const Device& device, bool cursorOn, bool keyHint) const override;
    bool showsAlready(const Device& device, const FrameExtras& extras) const;
    void present(Device& device, const FrameExtras& extras);
    // The key wait's steps (frame::waitForKeyShown).
    void takeEvents(Device& device) override { takeKeys(device); }
    void show(Device& device, const FrameExtras& extras, bool) override { present(device, extras); }
    void sleepUntil(Device& device, std::optional<Clock::time_point> wakeAt) override;

    std::vector<std::uint32_t> frame_ = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight);
    std::vector<std::uint8_t> snapshot_;
    FrameExtras lastExtras_{};
    // The picture the canvas shows, when it is one without the band.
    bool pictureShown_ = false;
    std::vector<std::uint8_t> shownPixels_;
    int shownBackground_ = 0;
    Clock::time_point lastPresentEnd_{};
    bool fatalMessageShown_ = false;
    bool progressShown_ = false;
    Replay replay_;
};

}  // namespace platform::web
