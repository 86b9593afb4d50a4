// Progress reports, the window title and the kind of key wait, as headless
// runs record them.
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.hpp"
#include "platform/keyboard.hpp"
#include "platform/progress.hpp"
#include "platform/run.hpp"
#include "platform/title.hpp"

namespace {

using namespace platform;

TEST(Progress, ReportsReachTheBackEndThrottledInOrderAndEndAtOne) {
    const HeadlessResult run = runHeadless(
        [] {
            // Many reports in quick succession: the first and the last pass.
            for (int i = 0; i < 100000; ++i) reportProgress(i / 100000.0, "Stufe 3");
            // The loop ends at 0.99999, so this report is the one that reaches 1 and thereby ends
            // the work without a call of endProgress.
            reportProgress(1, "Stufe 3");
            return 0;
        },
        "");
    // Only loose bounds are checked, because how many of the 100001 reports pass the throttle
    // depends on how fast the loop runs.
    ASSERT_GE(run.progress.size(), 2u);
    EXPECT_LT(run.progress.size(), 1000u);
    EXPECT_EQ(run.progress.front().fraction, 0);
    EXPECT_TRUE(run.progress.front().active);
    for (std::size_t i = 1; i < run.progress.size(); ++i)
        EXPECT_GE(run.progress[i].fraction, run.progress[i - 1].fraction);
    EXPECT_EQ(run.progress.back().fraction, 1);
    EXPECT_FALSE(run.progress.back().active);
    EXPECT_EQ(run.progress.back().label, "Stufe 3");
}

TEST(Progress, AKeyReadOrEndProgressEndsTheWork) {
    const HeadlessResult run = runHeadless(
        [] {
            reportProgress(0.25, "Bild");
            reportProgress(-3, "Bild");  // clamped, and throttled
            (void)readKey();
            endProgress();  // nothing runs: nothing to end
            reportProgress(0.5, "Stufe 2");
            endProgress();
            return 0;
        },
        "x");
    // The four records are the start at 0.25, its end by the key read, the start at 0.5 and its
    // end by endProgress. The throttled report and the endProgress with nothing running leave
    // none.
    ASSERT_EQ(run.progress.size(), 4u);
    EXPECT_TRUE(run.progress[0].active);
    EXPECT_FALSE(run.progress[1].active);  // the key read
    EXPECT_EQ(run.progress[2].label, "Stufe 2");
    EXPECT_FALSE(run.progress[3].active);
    // Ending early keeps the last fraction; it does not jump to 1.
    EXPECT_EQ(run.progress[3].fraction, 0.5);
}

TEST(Title, EveryChangeReachesTheBackEnd) {
    const HeadlessResult run = runHeadless(
        [] {
            setTitle("Apfelm\x84nnchen");
            setTitle("Apfelm\x84nnchen");  // no change
            setTitle("Detail 1");
            setTitle("");
            return 0;
        },
        "");
    // Four calls give three entries, since the repeated title is dropped. The byte \x84 arrives as
    // the program wrote it, and the empty title counts as a change like the others.
    EXPECT_EQ(run.titles, (std::vector<std::string>{"Apfelm\x84nnchen", "Detail 1", ""}));
    EXPECT_EQ(run.device->title, "");
}

TEST(KeyWait, TheDeviceSaysWhetherAnyKeyIsAwaitedAndWhetherThePictureAsksForIt) {
    // The lambdas give the calls with and without an argument one signature, so they fit a plain
    // function pointer.
    const struct {
        char (*read)();
        bool anyKey, promptShown;
    } cases[] = {
        {[] { return readKey(); }, false, false},
        {[] { return readAnyKey(); }, true, false},
        {[] { return readAnyKey(KeyPrompt::shown); }, true, true},
    };
    // Each read runs twice. With no keys it stops inside the wait, which leaves the wait's flags
    // on the device to look at; with a key it finishes, and the flag must be cleared again.
    for (const auto& c : cases) {
        const HeadlessResult waiting = runHeadless([&] { return static_cast<int>(c.read()); }, "");
        EXPECT_TRUE(waiting.exhausted);
        EXPECT_EQ(waiting.device->keyWait.anyKey, c.anyKey);
        EXPECT_EQ(waiting.device->keyWait.promptShown, c.promptShown);
        const HeadlessResult done = runHeadless([&] { return static_cast<int>(c.read()); }, "q");
        // The program returns the key it read, so the exit status shows that the wait consumed
        // exactly that key.
        EXPECT_EQ(done.exitStatus, 'q');
        EXPECT_FALSE(done.device->keyWait.anyKey);
    }
}

}  // namespace
