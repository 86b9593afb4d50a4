// What one SDL event means to a running program. Characters come only from
// text input (UTF-8, turned into code page 437); of the key presses only
// Enter, Backspace and Escape become keys, F11 and F12 belong to the window,
// and every other key (function and cursor keys) is dropped.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>

namespace platform::sdl {

enum class EventEffect {
    none,
    keysQueued,        // one or more keys were appended
    quit,              // the window was closed: the program ends
    toggleFullScreen,  // F11
    screenshot,        // F12
    redraw,            // the window needs painting again
};

// Whether text typed with these modifiers is a character for the program:
// not with Alt, Ctrl or the GUI key, but with AltGr (right Alt, also seen
// as Ctrl + right Alt), which is how German layouts type @, \, {, ...
bool textAllowedWith(SDL_Keymod modifiers);

// Appends the keys an event produces and says what else it asks for.
// `modifiers` is the keyboard state while the event is handled.
EventEffect translateEvent(const SDL_Event& event, SDL_Keymod modifiers, std::deque<std::uint8_t>& keys);

}  // namespace platform::sdl
