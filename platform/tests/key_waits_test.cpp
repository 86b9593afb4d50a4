/*
 * Steps a KeyWaitTimer through made-up instants, so no test sleeps or reads a real clock. A timer
 * is built from a blink flag, a hint flag and the start of the wait. nextChange then names the
 * instant of the next visible change, or nothing when none is due, and advance moves the timer to
 * a given instant and returns whether anything visible changed.
 */
#include "sdl/key_waits.hpp"

#include <gtest/gtest.h>

namespace platform::sdl {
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
    // 2100 / 500 gives phase 4, and even phases show the cursor. The changes at 1000, 1500 and
    // 2000 that were slept through count as one.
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
    // Stops one blink short of the delay, so the next change is a blink and the hint at the same
    // instant, reported by one advance.
    for (int ms = 500; ms < kKeyHintDelayMs; ms += 500) EXPECT_TRUE(timer.advance(start + milliseconds(ms)));
    EXPECT_FALSE(timer.hintShown());
    EXPECT_EQ(timer.nextChange(), start + milliseconds(kKeyHintDelayMs));
    EXPECT_TRUE(timer.advance(start + milliseconds(kKeyHintDelayMs)));
    EXPECT_TRUE(timer.hintShown());
    EXPECT_EQ(timer.nextChange(), start + milliseconds(kKeyHintDelayMs + 500));
}

}  // namespace
}  // namespace platform::sdl
