#include "web/web_backend.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>

#include "console/cp437_internal.hpp"
#include "console/local_clock.hpp"
#include "platform/cp437.hpp"
#include "platform/image.hpp"
#include "platform/keyboard.hpp"
#include "platform/pointer.hpp"
#include "platform/progress.hpp"
#include "web/web_calls.hpp"

namespace platform::web {

namespace {

constexpr auto kPresentInterval = std::chrono::milliseconds(30);
constexpr int kKeyBytes = 256;

// 0xAARRGGBB words into the canvas's R, G, B, A byte order, in place
// (WebAssembly is little-endian: the word 0xAABBGGRR is those bytes).
void toCanvasOrder(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
}

// The page's "waiting" flag for the duration of a key wait, also when the
// wait ends by the program's end.
class WaitingFlag {
public:
    WaitingFlag() { fraktal_page_waiting(1); }
    ~WaitingFlag() { fraktal_page_waiting(0); }
    WaitingFlag(const WaitingFlag&) = delete;
    WaitingFlag& operator=(const WaitingFlag&) = delete;
};

std::uint64_t clampedBytes(double value) {
    if (!(value > 0)) return 0;
    if (value >= 1.8e19) return UINT64_MAX;
    return static_cast<std::uint64_t>(value);
}

}  // namespace

frame::FrameExtras WebBackend::extras(const Device&, bool cursorOn, bool keyHint) const {
    FrameExtras result;
    result.textCursor = cursorOn;
    result.overlayCursor = cursorOn;
    result.forceText = fatalMessageShown_;
    result.keyHint = keyHint;
    return result;
}

WebBackend::WebBackend() {
    char bytes[kKeyBytes];
    for (;;) {
        const int count = fraktal_page_take_replay(bytes, kKeyBytes);
        if (count <= 0) break;
        replay_.add(std::string_view(bytes, static_cast<std::size_t>(std::min(count, kKeyBytes))));
    }
    std::string clock;
    for (;;) {
        const int count = fraktal_page_take_replay_clock(bytes, kKeyBytes);
        if (count <= 0) break;
        clock.append(bytes, static_cast<std::size_t>(std::min(count, kKeyBytes)));
    }
    replay_.setClock(clock);
}

bool WebBackend::replayKey(Device& device) {
    if (!replay_.active()) return false;
    if (replay_.typeNext(device)) return true;
    const std::string missing = replay_.finish();
    fraktal_page_replay_ended(missing.c_str());
    return false;
}

// A picture without the band is its pixels and background alone: when they
// are those the canvas shows, with the same extras, nothing is painted
// again (a stage's end, the key wait's refresh and the wait itself each
// present the same picture).
bool WebBackend::showsAlready(const Device& device, const FrameExtras& frameExtras) const {
    if (!pictureShown_ || device.shown != ScreenKind::graphics || frameExtras.forceText) return false;
    const FrameExtras& shown = lastExtras_;
    if (frameExtras.textCursor != shown.textCursor || frameExtras.overlayCursor != shown.overlayCursor ||
        frameExtras.progress != shown.progress || frameExtras.keyHint != shown.keyHint ||
        frameExtras.notice != shown.notice) {
        return false;
    }
    if (frame::bandVisible(device, frameExtras) || device.graphics.background != shownBackground_) return false;
    return std::equal(device.frame.pixels.begin(), device.frame.pixels.end(), shownPixels_.begin(), shownPixels_.end());
}

// Nothing is painted while a link's keys are replayed: the screen is shown
// once, at the first key wait after them.
void WebBackend::present(Device& device, const FrameExtras& frameExtras) {
    if (replay_.active()) return;
    if (showsAlready(device, frameExtras)) {
        lastPresentEnd_ = Clock::now();
        return;
    }
    lastExtras_ = frameExtras;
    frame::composeFrame(device, frameExtras, frame_.data(), kScreenWidth);
    toCanvasOrder(frame_);
    fraktal_page_present(reinterpret_cast<const std::uint8_t*>(frame_.data()));
    pictureShown_ = device.shown == ScreenKind::graphics && !frameExtras.forceText &&
                    !frame::bandVisible(device, frameExtras);
    if (pictureShown_) {
        shownPixels_.assign(device.frame.pixels.begin(), device.frame.pixels.end());
        shownBackground_ = device.graphics.background;
    }
    lastPresentEnd_ = Clock::now();
}

// Control keys come as their byte; typed characters as UTF-8, turned into
// code page 437 as the window does it (characters without a byte, and
// symbols that share a control key's code, are dropped).
void WebBackend::takeKeys(Device& device) {
    if (fraktal_page_end_requested() != 0) throw ProgramExit{0};
    char bytes[kKeyBytes];
    for (;;) {
        const int count = fraktal_page_take_keys(bytes, kKeyBytes);
        if (count <= 0) return;
        const std::string_view text(bytes, static_cast<std::size_t>(std::min(count, kKeyBytes)));
        for (std::size_t index = 0; index < text.size();) {
            const auto byte = static_cast<std::uint8_t>(text[index]);
            if (byte >= 1 && byte <= 3) {
                takePointerEvent(device, text, ++index);
                continue;
            }
            if (byte == kEnter || byte == kBackspace || byte == kEscape) {
                device.keys.push_back(byte);
                ++index;
                continue;
            }
            const int code = detail::nextCp437Byte(text, index);
            if (code >= 32) device.keys.push_back(static_cast<std::uint8_t>(code));
        }
    }
}

void WebBackend::takePointerEvent(Device& device, std::string_view text, std::size_t& index) {
    const auto kind = static_cast<std::uint8_t>(text[index - 1]);
    const bool readoutShown = !pointerReadout(device).empty();
    if (kind == 3) {
        pointerLeft(device);
    } else {
        int coordinates[2] = {0, 0};
        for (int& value : coordinates) {
            bool digits = false;
            while (index < text.size() && text[index] >= '0' && text[index] <= '9') {
                value = std::min(value * 10 + (text[index++] - '0'), 100000);
                digits = true;
            }
            const char expected = &value == &coordinates[0] ? ',' : ';';
            if (!digits || index >= text.size() || text[index] != expected) return;  // malformed: dropped
            ++index;
        }
        const int x = std::clamp(coordinates[0], 0, kMaxX);
        const int y = std::clamp(coordinates[1], 0, kMaxY);
        pointerMoved(device, x, y);
        if (kind == 1) pointerClicked(device, x, y);
    }
    // Only the band changes: the readout under the moving pointer.
    if (readoutShown || !pointerReadout(device).empty()) present(device, lastExtras_);
}

void WebBackend::progressChanged(Device& device) {
    // Long work shows its bar below the canvas once it has run a while; the
    // page is painted and stays alive meanwhile.
    const bool show = device.progress.active && Clock::now() - device.progress.started >= kProgressDelay;
    if (!show && !progressShown_) return;
    progressShown_ = show;
    fraktal_page_progress(show ? 1 : 0, device.progress.fraction, fromCp437(device.progress.label).c_str());
    if (show && Clock::now() - lastPresentEnd_ >= kPresentInterval) {
        present(device, extras(device, false, false));
        fraktal_page_yield();
        takeKeys(device);
    }
}

void WebBackend::titleChanged(Device& device) { fraktal_page_title(fromCp437(device.title).c_str()); }

void WebBackend::pointQuestionChanged(Device& device) {
    const bool asking = device.lineEdit.axis != PointAxis::none && device.pointer.window.has_value();
    fraktal_page_follow_pointer(asking ? 1 : 0);
    if (!asking) pointerLeft(device);
}

void WebBackend::waitForKey(Device& device) {
    takeKeys(device);
    if (!device.keys.empty() || replayKey(device)) return;
    const WaitingFlag waiting;
    frame::waitForKeyShown(*this, device, fatalMessageShown_);
}

void WebBackend::sleepUntil(Device& device, std::optional<Clock::time_point> wakeAt) {
    int waitMs = -1;  // nothing changes until a key: no time limit
    if (wakeAt) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wakeAt - Clock::now()).count();
        waitMs = static_cast<int>(std::clamp<long long>(left, 1, kKeyHintDelayMs));
    }
    fraktal_page_wait(waitMs);
    takeKeys(device);
}

bool WebBackend::keyWaiting(Device& device) {
    takeKeys(device);
    // A key of the replay is typed when the program reads one.
    if (replay_.active() && device.keys.empty()) {
        if (!replay_.finished()) return true;
        replayKey(device);
    }
    // A loop that only polls for a key still sees its pictures appear, and
    // the page stays alive.
    if (Clock::now() - lastPresentEnd_ >= kPresentInterval) {
        present(device, extras(device, false, false));
        fraktal_page_yield();
        takeKeys(device);
    }
    if (device.keys.empty()) fraktal_page_waiting(2);
    return !device.keys.empty();
}

void WebBackend::refresh(Device& device) {
    present(device, extras(device, false, false));
    fraktal_page_yield();
    takeKeys(device);
}

void WebBackend::sleepMs(Device& device, int ms) {
    // A replay goes on as fast as the program takes its keys.
    if (replay_.active()) return;
    present(device, extras(device, false, false));
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        fraktal_page_wait(static_cast<int>(std::clamp<long long>(left, 1, 1000)));
        takeKeys(device);
    }
}

// A link's recorded times of day first, so that its random numbers are the
// recorded run's.
std::uint64_t WebBackend::timeOfDayMs(Device&) {
    return replay_.nextClockReading().value_or(detail::localTimeOfDayMs());
}

void WebBackend::discardTypedAhead(Device& device) {
    takeKeys(device);
    if (replay_.active()) return;  // the replay's keys are typed when asked
    device.keys.clear();
}

bool WebBackend::takeEscape(Device& device) {
    takeKeys(device);
    if (replay_.active() && device.keys.empty()) return replay_.takeEscape();
    return Backend::takeEscape(device);
}

void WebBackend::acknowledgeFatalMessage(Device& device) {
    fatalMessageShown_ = true;
    frame::waitOutFatalMessage(*this, device);
    fatalMessageShown_ = false;
}

bool WebBackend::storageQuota(std::uint64_t& available, std::uint64_t& total) {
    // Every file of a run is in the tab's memory (the scratch files only
    // there): the page's budget for them bounds the room, and the browser's
    // storage too where it tells its quota.
    double budget = 0;
    double inMemory = 0;
    fraktal_page_memory(&budget, &inMemory);
    total = clampedBytes(budget);
    const std::uint64_t used = clampedBytes(inMemory);
    available = total > used ? total - used : 0;
    double quota = 0;
    double usage = 0;
    if (fraktal_page_storage_estimate(&quota, &usage) != 0) {
        const std::uint64_t storageTotal = clampedBytes(quota);
        const std::uint64_t storageUsed = clampedBytes(usage);
        total = std::min(total, storageTotal);
        available = std::min(available, storageTotal > storageUsed ? storageTotal - storageUsed : 0);
    }
    return true;
}

int WebBackend::filesStored() {
    switch (fraktal_page_sync_files()) {
        case 0: return 0;
        case 2: return EDQUOT;
        default: return EIO;
    }
}

const std::vector<std::uint8_t>& WebBackend::snapshot(const Device& device) {
    const RgbImage image = renderShown(device);
    snapshot_.resize(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4);
    for (std::size_t i = 0, j = 0; i + 2 < image.rgb.size() && j + 3 < snapshot_.size(); i += 3, j += 4) {
        snapshot_[j] = image.rgb[i];
        snapshot_[j + 1] = image.rgb[i + 1];
        snapshot_[j + 2] = image.rgb[i + 2];
        snapshot_[j + 3] = 0xFF;
    }
    return snapshot_;
}

}  // namespace platform::web
