/*
 * Starts SDL video on a driver chosen by name and gathers the reason for each failed attempt. A
 * failed openVideo shuts SDL down itself; after a success that duty falls to VideoSession's
 * destructor.
 */
#include "sdl/sdl_video.hpp"

#include <SDL.h>

#include <cstdlib>

namespace platform::sdl {

namespace {

void setCommonHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

bool tryInit(std::string& error, const char* label) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Reasons add up over the attempts, as in "x11: ...; wayland: ...".
    if (!error.empty()) error += "; ";
    error += label;
    error += ": ";
    error += SDL_GetError();
    return false;
}

}  // namespace

bool openVideo(std::string& error) {
    error.clear();
    setCommonHints();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested != nullptr && *requested != '\0') {
        // The name is only a label here; SDL reads the environment variable itself.
        if (tryInit(error, requested)) return true;
    } else {
        for (const char* driver : {"x11", "wayland"}) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (tryInit(error, driver)) return true;
        }
    }
    SDL_Quit();
    return false;
}

VideoSession::~VideoSession() { SDL_Quit(); }

}  // namespace platform::sdl
