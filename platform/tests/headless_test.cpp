// Headless runs: script keys, the end of the script, exit statuses, the
// virtual clock and the random numbers.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "platform/run.hpp"

namespace {

using namespace platform;

// Runs small lambdas as whole programs through runHeadless and checks the HeadlessResult that
// comes back. The key script drives a run: asking for a key after the last one ends it, which is
// how the endless loops here stop. The lambdas capture locals by reference, so what they gathered
// can still be checked after the run was cut short. Time is virtual and random numbers follow the
// seed, so results can be compared between runs.
TEST(Headless, KeysAreTypedWhenAskedAndTheRunStopsWhenTheScriptEnds) {
    std::string seen;
    const HeadlessResult run = runHeadless(
        [&]() -> int {
            for (;;) seen += readKey();
        },
        "ab\r");
    EXPECT_EQ(seen, "ab\r");
    EXPECT_TRUE(run.exhausted);
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_NE(run.device, nullptr);
}

TEST(Headless, APollingLoopEndsWithTheScript) {
    int polls = 0;
    std::string seen;
    const HeadlessResult run = runHeadless(
        [&]() -> int {
            for (;;) {
                ++polls;
                if (keyWaiting()) seen += readKey();
            }
        },
        "jn");
    EXPECT_EQ(seen, "jn");
    // Polls 1 and 2 deliver 'j' and 'n'; the third finds the script empty and ends the run inside
    // keyWaiting, after the counter was raised.
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(run.exhausted);
}

TEST(Headless, ExitStatusComesFromTheProgramOrFromProgramExit) {
    EXPECT_EQ(runHeadless([] { return 4; }, "").exitStatus, 4);
    const HeadlessResult stopped = runHeadless(
        []() -> int {
            readKey();
            throw ProgramExit{2};
        },
        "x");
    EXPECT_EQ(stopped.exitStatus, 2);
    // The script is used up here too, but exhausted stays false because no key was requested after
    // the last one.
    EXPECT_FALSE(stopped.exhausted);
}

TEST(Headless, WaitsAdvanceAVirtualClockThatStartsAtTenOClock) {
    std::vector<std::uint64_t> times;
    const HeadlessResult run = runHeadless(
        [&] {
            times.push_back(timeOfDayMs());
            delayMs(600);
            delayMs(-5);
            delayMs(0);
            delayMs(1000);
            times.push_back(timeOfDayMs());
            return 0;
        },
        "");
    // 600 + 1000 = 1600; the waits of -5 and 0 add nothing. Ten o'clock is 10 * 3600 * 1000 =
    // 36,000,000 ms after midnight.
    EXPECT_EQ(run.virtualMs, 1600u);
    EXPECT_EQ(times, (std::vector<std::uint64_t>{36'000'000u, 36'001'600u}));
}

// Returns the first 20 numbers of a new run. With fromClock the generator is reseeded before the
// first draw, so the seed argument no longer matters.
std::vector<int> draws(std::uint32_t seed, bool fromClock = false) {
    std::vector<int> values;
    runHeadless(
        [&] {
            if (fromClock) seedRandomFromClock();
            for (int i = 0; i < 20; ++i) values.push_back(randomBelow(1000));
            return 0;
        },
        "", seed);
    return values;
}

TEST(Random, SequencesDependOnlyOnTheSeed) {
    EXPECT_EQ(draws(1), draws(1));
    EXPECT_NE(draws(1), draws(2));
    EXPECT_EQ(draws(1, true), draws(2, true));  // the headless clock is the same every run
    EXPECT_EQ(draws(0).size(), 20u);            // seed 0 is usable too
}

// A separate void function because the ASSERT macros return without a value, which the lambda
// returning an int could not do.
void checkRandomBelow() {
    EXPECT_EQ(randomBelow(0), 0);
    EXPECT_EQ(randomBelow(-7), 0);
    EXPECT_EQ(randomBelow(1), 0);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        const int value = randomBelow(6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++counts[static_cast<std::size_t>(value)];
    }
    // 60000 draws over 6 values average 10000 each with a standard deviation of about 91, so 400
    // leaves ample room.
    for (const int count : counts) EXPECT_NEAR(count, 10000, 400);
    int high = 0;
    for (int i = 0; i < 1000; ++i) {
        const int value = randomBelow(2147483647);
        ASSERT_GE(value, 0);
        // Counts values in the upper half of the range; a generator yielding too few bits would
        // seldom or never get there.
        high += value > 1073741823;
    }
    EXPECT_NEAR(high, 500, 80);
}

TEST(Random, RandomBelowIsInRangeAndEvenlySpread) {
    runHeadless(
        [] {
            checkRandomBelow();
            return 0;
        },
        "");
}

}  // namespace
