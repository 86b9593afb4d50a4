#include "frame/key_wait.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "headless/headless_backend.hpp"

namespace platform::frame {
namespace {

using Clock = KeyWaitTimer::Clock;
using std::chrono::milliseconds;

TEST(KeyWaitTimer, TheCursorBlinksInHalfSecondsFromTheStartOfTheWait) {
    const Clock::time_point start{};
    KeyWaitTimer timer(true, false, start);
    EXPECT_TRUE(timer.cursorOn());
    EXPECT_EQ(timer.nextChange(), start + milliseconds(500));
    EXPECT_FALSE(timer.advance(start + milliseconds(499)));
    EXPECT_TRUE(timer.advance(start + milliseconds(500)));
    EXPECT_FALSE(timer.cursorOn());
    EXPECT_EQ(timer.nextChange(), start + milliseconds(1000));
    // A late wake-up lands in the phase of its time, not the next one.
    EXPECT_TRUE(timer.advance(start + milliseconds(2100)));
    EXPECT_TRUE(timer.cursorOn());
    EXPECT_FALSE(timer.hintShown());
}

TEST(KeyWaitTimer, TheHintComesAfterThreeSecondsOnlyWhereWanted) {
    const Clock::time_point start{};
    KeyWaitTimer hinting(false, true, start);
    EXPECT_FALSE(hinting.cursorOn());
    EXPECT_EQ(hinting.nextChange(), start + milliseconds(kKeyHintDelayMs));
    EXPECT_FALSE(hinting.advance(start + milliseconds(kKeyHintDelayMs - 1)));
    EXPECT_TRUE(hinting.advance(start + milliseconds(kKeyHintDelayMs)));
    EXPECT_TRUE(hinting.hintShown());
    EXPECT_FALSE(hinting.nextChange());  // nothing changes any more until a key
    EXPECT_FALSE(hinting.advance(start + milliseconds(10 * kKeyHintDelayMs)));

    KeyWaitTimer quiet(false, false, start);
    EXPECT_FALSE(quiet.nextChange());
    EXPECT_FALSE(quiet.advance(start + milliseconds(10 * kKeyHintDelayMs)));
    EXPECT_FALSE(quiet.hintShown());
}

TEST(KeyWaitTimer, ABlinkingWaitWakesForTheHintToo) {
    const Clock::time_point start{};
    KeyWaitTimer timer(true, true, start);
    for (int ms = 500; ms < kKeyHintDelayMs; ms += 500) EXPECT_TRUE(timer.advance(start + milliseconds(ms)));
    EXPECT_FALSE(timer.hintShown());
    EXPECT_EQ(timer.nextChange(), start + milliseconds(kKeyHintDelayMs));
    EXPECT_TRUE(timer.advance(start + milliseconds(kKeyHintDelayMs)));
    EXPECT_TRUE(timer.hintShown());
    EXPECT_EQ(timer.nextChange(), start + milliseconds(kKeyHintDelayMs + 500));
}

// A back end's side of a key wait on a clock of its own: a key arrives at
// keyAt, and every showing of the picture is noted.
class ScriptedScreen final : public KeyWaitScreen {
public:
    struct Shown {
        milliseconds at;
        bool cursorOn;
        bool keyHint;
        bool whole;
    };

    explicit ScriptedScreen(milliseconds keyAt) : keyAt_(keyAt) {}

    Clock::time_point now() const override { return Clock::time_point{} + now_; }
    void takeEvents(Device& device) override {
        if (now_ >= keyAt_ && !keyTaken_) {
            device.keys.push_back('x');
            keyTaken_ = true;
        }
    }
    FrameExtras extras(const Device&, bool cursorOn, bool keyHint) const override {
        FrameExtras result;
        result.textCursor = cursorOn;
        result.overlayCursor = cursorOn;
        result.keyHint = keyHint;
        return result;
    }
    void show(Device&, const FrameExtras& extras, bool whole) override {
        shown.push_back({now_, extras.textCursor, extras.keyHint, whole});
    }
    void sleepUntil(Device& device, std::optional<Clock::time_point> wakeAt) override {
        ++sleeps;
        // Until the next change or the key, whichever comes first.
        const milliseconds until =
            wakeAt ? std::chrono::duration_cast<milliseconds>(*wakeAt - Clock::time_point{}) : keyAt_;
        now_ = std::min(until, keyAt_);
        takeEvents(device);
    }

    std::vector<Shown> shown;
    int sleeps = 0;

private:
    milliseconds keyAt_;
    milliseconds now_{0};
    bool keyTaken_ = false;
};

class KeyWaitLoop : public ::testing::Test {
protected:
    KeyWaitLoop() : device(std::make_unique<HeadlessBackend>("")) {}
    Device device;
};

TEST_F(KeyWaitLoop, AnyKeyOverAPictureShowsTheHintAfterItsDelayAndTakesItAwayWithTheKey) {
    device.shown = ScreenKind::graphics;
    device.keyWait.anyKey = true;
    ScriptedScreen screen(milliseconds(5000));
    waitForKeyShown(screen, device, false);
    ASSERT_EQ(device.keys.size(), 1u);
    // Shown once whole, then only the hint's change, then whole without it:
    // no wake-ups in between (nothing blinks over a picture).
    ASSERT_EQ(screen.shown.size(), 3u);
    EXPECT_TRUE(screen.shown[0].whole);
    EXPECT_FALSE(screen.shown[0].keyHint);
    EXPECT_EQ(screen.shown[1].at, milliseconds(kKeyHintDelayMs));
    EXPECT_TRUE(screen.shown[1].keyHint);
    EXPECT_FALSE(screen.shown[1].whole);
    EXPECT_EQ(screen.shown[2].at, milliseconds(5000));
    EXPECT_FALSE(screen.shown[2].keyHint);
    EXPECT_TRUE(screen.shown[2].whole);
    EXPECT_EQ(screen.sleeps, 2);
    for (const auto& shown : screen.shown) EXPECT_FALSE(shown.cursorOn);
}

// On the text screen too an any-key wait without a prompt of its own gets
// the hint after its delay (below the console); one with a prompt, or a
// wait for a chosen key, gets none.
TEST_F(KeyWaitLoop, AnyKeyOnTheTextScreenShowsTheHintUnlessItsPromptSaysSo) {
    struct Case {
        KeyWaitState wait;
        bool hint;
    };
    for (const Case& c : {Case{{true, false}, true}, Case{{true, true}, false}, Case{{false, false}, false}}) {
        SCOPED_TRACE(::testing::Message() << "any key " << c.wait.anyKey << " prompt " << c.wait.promptShown);
        device.shown = ScreenKind::text;
        device.keyWait = c.wait;
        ScriptedScreen screen(milliseconds(kKeyHintDelayMs + 200));
        waitForKeyShown(screen, device, false);
        device.keys.clear();
        bool hinted = false;
        for (const auto& shown : screen.shown) {
            if (shown.keyHint) {
                EXPECT_GE(shown.at, milliseconds(kKeyHintDelayMs));
            }
            hinted = hinted || shown.keyHint;
        }
        EXPECT_EQ(hinted, c.hint);
        EXPECT_FALSE(screen.shown.back().keyHint);  // and it goes with the key
    }
}

// The wait on a fatal message is an any-key wait without a prompt: it gets
// the hint; the program's own wait state is back afterwards.
TEST(FatalMessage, TheWaitAsksForAKey) {
    class Recording final : public Backend {
    public:
        void waitForKey(Device& device) override {
            seen = device.keyWait;
            device.keys.push_back('x');
        }
        bool keyWaiting(Device&) override { return false; }
        void refresh(Device&) override {}
        void sleepMs(Device&, int) override {}
        std::uint64_t timeOfDayMs(Device&) override { return 0; }
        void discardTypedAhead(Device&) override {}
        void acknowledgeFatalMessage(Device&) override {}
        KeyWaitState seen;
    };
    auto owned = std::make_unique<Recording>();
    Recording& backend = *owned;
    Device device(std::move(owned));
    device.keyWait = {false, true};
    waitOutFatalMessage(backend, device);
    EXPECT_TRUE(backend.seen.anyKey);
    EXPECT_FALSE(backend.seen.promptShown);
    EXPECT_FALSE(device.keyWait.anyKey);
    EXPECT_TRUE(device.keyWait.promptShown);
}

TEST_F(KeyWaitLoop, TheCursorBlinksOnTheTextScreenAndUnderAFatalMessageButNoHint) {
    struct Case {
        ScreenKind screen;
        bool fatalMessage;
        bool lineInTheBand;
        bool blinks;
    };
    const Case cases[] = {
        {ScreenKind::text, false, false, true},
        {ScreenKind::graphics, true, false, true},
        {ScreenKind::graphics, false, true, true},
        {ScreenKind::graphics, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "graphics " << (c.screen == ScreenKind::graphics) << " fatal "
                                          << c.fatalMessage << " band " << c.lineInTheBand);
        device.shown = c.screen;
        device.keyWait = {};
        device.lineEdit.active = c.lineInTheBand;
        ScriptedScreen screen(milliseconds(1200));
        waitForKeyShown(screen, device, c.fatalMessage);
        device.keys.clear();
        std::vector<bool> phases;
        for (const auto& shown : screen.shown) {
            EXPECT_FALSE(shown.keyHint);
            phases.push_back(shown.cursorOn);
        }
        // On at the start, off at 500 ms, on at 1000 ms; or shown once.
        const std::vector<bool> expected = c.blinks ? std::vector<bool>{true, false, true} : std::vector<bool>{false};
        EXPECT_EQ(phases, expected);
    }
}

TEST_F(KeyWaitLoop, AKeyAlreadyTypedEndsTheWaitWithoutShowingAnything) {
    device.shown = ScreenKind::text;
    device.keys.push_back('a');
    ScriptedScreen screen(milliseconds(10000));
    waitForKeyShown(screen, device, false);
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_EQ(screen.sleeps, 0);
    EXPECT_EQ(device.keys.size(), 1u);
}

}  // namespace
}  // namespace platform::frame
