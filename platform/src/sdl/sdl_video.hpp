// Opening the SDL video subsystem on a real display.
#pragma once

#include <string>

namespace platform::sdl {

// Initialises SDL video. With SDL_VIDEODRIVER set, exactly that driver is
// used (tests run with "offscreen" or "dummy"). Without it, "x11" and then
// "wayland" are requested by name, so SDL can never fall back to a driver
// that shows nothing. On failure returns false with the reasons in `error`
// and leaves SDL shut down.
bool openVideo(std::string& error);

// Shuts SDL down again when it goes out of scope.
class VideoSession {
public:
    VideoSession() = default;
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};

}  // namespace platform::sdl
