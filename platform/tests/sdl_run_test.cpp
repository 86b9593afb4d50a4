// Programs in the window back end, without a display: the dummy video
// driver, and the events a window would deliver pushed from the program.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/run.hpp"
#include "sdl_test_support.hpp"

namespace {

using sdl_test::keyDownEvent;
using sdl_test::push;
using sdl_test::quitEvent;
using sdl_test::textEvent;

// What a program returns when it was not ended by the window.
constexpr int kNotEnded = 5;

// Takes the dummy driver and temporary directory from the base but leaves the window to
// runInWindow. Events are therefore pushed from inside the program, while SDL is running.
class SdlRun : public sdl_test::SdlTest {};

TEST_F(SdlRun, KeysArriveAsCodePage437Bytes) {
    std::vector<std::uint8_t> read;
    const int status = platform::runInWindow("sdltest", [&] {
        for (const SDL_Event& event :
             {textEvent("ä"), keyDownEvent(SDLK_F1), textEvent("ß"), keyDownEvent(SDLK_UP), keyDownEvent(SDLK_RETURN),
              textEvent("€"), keyDownEvent(SDLK_BACKSPACE), keyDownEvent(SDLK_ESCAPE), textEvent("j")})
            push(event);
        // Six of the nine events make a key, and a seventh read would block for good. The cast
        // matters where char is signed: 0x84 would otherwise come back negative.
        for (int i = 0; i < 6; ++i) read.push_back(static_cast<std::uint8_t>(platform::readKey()));
        // Nothing else came: F1, the cursor key and the euro sign made no key.
        return platform::keyWaiting() ? kNotEnded : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(read, (std::vector<std::uint8_t>{0x84, 0xE1, 13, 8, 27, 'j'}));
}

TEST_F(SdlRun, ProgramStatusAndFatalExitsPassThrough) {
    EXPECT_EQ(platform::runInWindow("sdltest", [] { return 7; }), 7);
    // The exception must end inside runInWindow and come back as an ordinary status.
    EXPECT_EQ(platform::runInWindow("sdltest", []() -> int { throw platform::ProgramExit{3}; }), 3);
}

TEST_F(SdlRun, TypedAheadKeysCanBeDiscarded) {
    char key = 0;
    platform::runInWindow("sdltest", [&] {
        push(textEvent("x"));
        push(textEvent("y"));
        // No key call has run yet, so x and y are still SDL events at this point; discarding has
        // to reach those too, while z, pushed afterwards, must survive.
        platform::discardTypedAhead();
        push(textEvent("z"));
        key = platform::readKey();
        return 0;
    });
    EXPECT_EQ(key, 'z');
}

// Closing the window ends the program at once, wherever it is.
TEST_F(SdlRun, ClosingTheWindowEndsTheProgramWithStatusZero) {
    using Clock = std::chrono::steady_clock;
    // The polling and drawing loops stop after twenty seconds, so if the close goes unnoticed the
    // test fails through reachedEnd and kNotEnded rather than running on for ever.
    const std::vector<std::pair<const char*, std::function<void()>>> places = {
        {"waiting for a key", [] { platform::readKey(); }},
        {"reading a line", [] { platform::readLine(); }},
        {"polling for a key",
         [] {
             const auto end = Clock::now() + std::chrono::seconds(20);
             while (Clock::now() < end) platform::keyWaiting();
         }},
        {"drawing for a long time",
         [] {
             platform::showGraphics();
             const auto end = Clock::now() + std::chrono::seconds(20);
             // Makes no key call, so drawing itself has to notice the close. The coordinates go
             // row by row through the screen and start over after 640 * 480 = 307200 pixels.
             for (int i = 0; Clock::now() < end; ++i) platform::putPixel(i % 640, (i / 640) % 480, i % 16);
         }},
        {"waiting a long time", [] { platform::delayMs(60000); }},
    };
    for (const auto& [place, body] : places) {
        SCOPED_TRACE(place);
        bool reachedEnd = false;
        const int status = platform::runInWindow("sdltest", [&] {
            // Queued before the body starts, so the close is already waiting at its first platform
            // call.
            push(quitEvent());
            body();
            reachedEnd = true;
            return kNotEnded;
        });
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(reachedEnd);
    }
}

TEST_F(SdlRun, ClosingTheWindowDuringAFatalMessageKeepsTheErrorStatus) {
    const int status = platform::runInWindow("sdltest", []() -> int {
        platform::showGraphics();
        platform::writeText("Fehler beim Lesen");
        push(quitEvent());
        // Must return when the window is closed rather than end the program with status 0, or the
        // throw below would never set status 2.
        platform::device().backend().acknowledgeFatalMessage(platform::device());
        throw platform::ProgramExit{2};
    });
    EXPECT_EQ(status, 2);
}

struct NoDisplayCase {
    const char* name;
    // A variable mapped to nullopt is removed, which is not the same as setting it to an empty
    // string.
    std::map<std::string, std::optional<std::string>> environment;
};

TEST_F(SdlRun, WithoutADisplayNothingRunsAndTheReasonIsPrinted) {
    // With no driver named, SDL tries those it has in turn, so the second case also removes the
    // Wayland variables; on a desktop a window could open otherwise.
    const NoDisplayCase cases[] = {
        {"x11 requested", {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", std::nullopt}}},
        {"no driver requested",
         {{"SDL_VIDEODRIVER", std::nullopt},
          {"DISPLAY", std::nullopt},
          {"WAYLAND_DISPLAY", std::nullopt},
          {"XDG_RUNTIME_DIR", std::nullopt}}},
    };
    for (const NoDisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nests inside the fixture's own override: it saves the dummy driver setting and puts it
        // back at the end of each pass, before the next case applies its changes.
        const sdl_test::EnvironmentOverride environment(c.environment);
        bool ran = false;
        ::testing::internal::CaptureStderr();
        const int status = platform::runInWindow("limitset", [&] {
            ran = true;
            return 0;
        });
        // Ends the capture before the checks; googletest allows one capture of stderr at a time,
        // so the next pass could not start its own otherwise.
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_FALSE(ran);
        // The expected text starts with the name passed to runInWindow and stops after the last
        // colon; the reason that follows is not compared.
        EXPECT_NE(message.find(
                      "limitset: kein Bildschirm verfügbar (DISPLAY nicht gesetzt oder X-Server nicht erreichbar): "),
                  std::string::npos)
            << message;
    }
}

}  // namespace
