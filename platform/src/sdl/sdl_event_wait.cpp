#include "sdl/sdl_event_wait.hpp"

#include <SDL_syswm.h>
#include <poll.h>

namespace platform::sdl {

namespace {

bool eventsQueued() { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE; }

}  // namespace

int x11ConnectionOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        info.info.x11.display != nullptr)
        return ConnectionNumber(info.info.x11.display);
#else
    static_cast<void>(window);
#endif
    return -1;
}

bool waitForQueuedEvents(int x11Connection, int timeoutMs) {
    if (x11Connection < 0) return SDL_WaitEventTimeout(nullptr, timeoutMs) != 0;
    // Everything Xlib has already read is turned into events first (and
    // what waits to go out is sent): after that, whatever comes arrives on
    // the connection and ends the poll.
    SDL_PumpEvents();
    if (eventsQueued() || timeoutMs <= 0) return eventsQueued();
    pollfd connection{x11Connection, POLLIN, 0};
    ::poll(&connection, 1, timeoutMs);
    SDL_PumpEvents();
    return eventsQueued();
}

}  // namespace platform::sdl
