// Sleeping until the window has events, without SDL's own wait on X11.
//
// SDL_WaitEventTimeout on X11 sends a wake-up message to the window over
// a second connection of its own whenever an event is queued while it
// waits, even an event the wait itself takes from the X server (a key, a
// close). The server need not handle that message before the requests of
// the window's own connection: when the program ends right after such an
// event, the window can be gone before the message is handled, and the
// second connection, closed last in SDL_Quit, gets BadWindow for it, which
// Xlib's default error handler turns into exit status 1. Waiting on the
// window's X connection ourselves sends nothing at all.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// The file descriptor of the X connection the window's events come on; -1
// when the window is not on X11.
int x11ConnectionOf(SDL_Window* window);

// Sleeps at most `timeoutMs` until SDL has events queued; true when it has.
// On X11 (x11Connection >= 0) the wait is a poll of that connection, taken
// after what has already arrived; a signal (SIGTERM, which SDL turns into a
// quit) ends it early. Other video drivers use SDL's own wait.
bool waitForQueuedEvents(int x11Connection, int timeoutMs);

}  // namespace platform::sdl
