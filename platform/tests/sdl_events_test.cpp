// What window events become for the program: code page 437 keys from text
// input, the three control keys from key presses, nothing from the rest.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "sdl/sdl_events.hpp"
#include "sdl_test_support.hpp"

namespace {

using platform::sdl::EventEffect;
using platform::sdl::translateEvent;
using sdl_test::keyDownEvent;
using sdl_test::textEvent;

// Checks translateEvent against a table in which each row gives an SDL event and a modifier state,
// the key bytes that must be appended and the effect that must be returned. One function builds
// the rows, and the single test runs them one by one on a queue that already holds a key.
// Modifiers travel beside the event, so the AltGr and Ctrl rows need no real keyboard state.
// Characters come from text events, while key presses yield control keys or effects, so a typed
// letter is not queued twice.
struct Translation {
    // Goes into the failure trace, the only hint at which row of the loop went wrong.
    const char* name;
    SDL_Event event;
    SDL_Keymod modifiers;
    // The bytes added to the queue, in order; empty when the event makes no key.
    std::vector<std::uint8_t> keys;
    EventEffect effect;
};

// Text goes in as UTF-8 and is expected as code page 437: "ä" is two bytes in the event but the
// single key 0x84. Text typed with right Alt, Ctrl plus right Alt, or mode switch counts as AltGr
// and is kept, whereas left Alt, Ctrl or the GUI key alone suppresses it.
std::vector<Translation> translations() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    // Closing and exposing share one event type; this inner field alone tells them apart.
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    // Starts as a press of Enter, which would queue 13, so the row shows that a release of the
    // same key queues nothing.
    SDL_Event keyUp = keyDownEvent(SDLK_RETURN);
    keyUp.type = SDL_KEYUP;
    keyUp.key.state = SDL_RELEASED;
    // Keeps the SDL_Keymod type the rows need; flags joined with | become plain integers in C++
    // and have to be cast back.
    const auto none = KMOD_NONE;
    return {
        {"plain letter", textEvent("a"), none, {'a'}, EventEffect::keysQueued},
        {"digit and point", textEvent("1."), none, {'1', '.'}, EventEffect::keysQueued},
        {"umlauts", textEvent("äöüÄÖÜ"), none, {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A}, EventEffect::keysQueued},
        {"sharp s", textEvent("ß"), none, {0xE1}, EventEffect::keysQueued},
        {"shifted letter", textEvent("J"), KMOD_LSHIFT, {'J'}, EventEffect::keysQueued},
        {"caps and num lock do not matter",
         textEvent("j"),
         SDL_Keymod(KMOD_CAPS | KMOD_NUM),
         {'j'},
         EventEffect::keysQueued},
        {"AltGr character (right Alt)", textEvent("@"), KMOD_RALT, {'@'}, EventEffect::keysQueued},
        {"AltGr character (Ctrl + right Alt)",
         textEvent("\\"),
         SDL_Keymod(KMOD_LCTRL | KMOD_RALT),
         {'\\'},
         EventEffect::keysQueued},
        {"AltGr character (mode switch)", textEvent("{"), KMOD_MODE, {'{'}, EventEffect::keysQueued},
        {"no code page 437 form", textEvent("€"), none, {}, EventEffect::none},
        {"only the representable part", textEvent("a€b"), none, {'a', 'b'}, EventEffect::keysQueued},
        {"symbol sharing a control code", textEvent("♪◘"), none, {}, EventEffect::none},
        {"malformed UTF-8", textEvent("\xC3"), none, {}, EventEffect::none},
        {"letter with left Alt", textEvent("x"), KMOD_LALT, {}, EventEffect::none},
        {"letter with Ctrl", textEvent("c"), KMOD_LCTRL, {}, EventEffect::none},
        {"letter with the GUI key", textEvent("e"), KMOD_LGUI, {}, EventEffect::none},
        {"Enter", keyDownEvent(SDLK_RETURN), none, {13}, EventEffect::keysQueued},
        {"keypad Enter", keyDownEvent(SDLK_KP_ENTER), none, {13}, EventEffect::keysQueued},
        {"repeated Backspace", keyDownEvent(SDLK_BACKSPACE, true), none, {8}, EventEffect::keysQueued},
        {"Escape", keyDownEvent(SDLK_ESCAPE), none, {27}, EventEffect::keysQueued},
        {"letter key press (its text comes separately)", keyDownEvent(SDLK_a), none, {}, EventEffect::none},
        {"F1", keyDownEvent(SDLK_F1), none, {}, EventEffect::none},
        {"cursor up", keyDownEvent(SDLK_UP), none, {}, EventEffect::none},
        {"cursor left", keyDownEvent(SDLK_LEFT), none, {}, EventEffect::none},
        {"Delete", keyDownEvent(SDLK_DELETE), none, {}, EventEffect::none},
        {"Tab", keyDownEvent(SDLK_TAB), none, {}, EventEffect::none},
        {"key release", keyUp, none, {}, EventEffect::none},
        {"F11", keyDownEvent(SDLK_F11), none, {}, EventEffect::toggleFullScreen},
        {"held F11 toggles once", keyDownEvent(SDLK_F11, true), none, {}, EventEffect::none},
        {"F12", keyDownEvent(SDLK_F12), none, {}, EventEffect::screenshot},
        {"held F12 saves once", keyDownEvent(SDLK_F12, true), none, {}, EventEffect::none},
        {"quit", quit, none, {}, EventEffect::quit},
        {"window closed", close, none, {}, EventEffect::quit},
        {"window exposed", exposed, none, {}, EventEffect::redraw},
    };
}

TEST(SdlEvents, TranslatesEachEventIntoKeysAndEffects) {
    for (const Translation& t : translations()) {
        SCOPED_TRACE(t.name);
        std::deque<std::uint8_t> keys{'q'};  // keys already waiting stay in front
        EXPECT_EQ(translateEvent(t.event, t.modifiers, keys), t.effect);
        // The whole queue is compared, not just its tail, so a lost or reordered key shows too:
        // "a€b" must leave q, a, b, and F11 just q.
        std::vector<std::uint8_t> expected{'q'};
        expected.insert(expected.end(), t.keys.begin(), t.keys.end());
        EXPECT_EQ(std::vector<std::uint8_t>(keys.begin(), keys.end()), expected);
    }
}

}  // namespace
