// The one window of a program: 640x480 logical pixels shown crisply at the
// largest whole factor that fits, letterboxed when resized, F11 for full
// screen. Owns the SDL window, its renderer and the streaming texture.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame_composition.hpp"
#include "platform/device.hpp"

namespace platform::sdl {

// Room left for the window's title bar when the size is chosen (side
// borders are thin enough to ignore).
inline constexpr int kFrameAllowanceX = 0;
inline constexpr int kFrameAllowanceY = 48;

// The largest whole factor at which 640x480 fits the usable desktop area
// (less the frame allowance); at least 1.
int windowScale(int usableWidth, int usableHeight);

// Where the 640x480 picture goes in an output of this size: centred at the
// largest whole factor; an output smaller than 640x480 gets the picture
// shrunk to fit, keeping its proportions.
SDL_Rect letterboxRect(int outputWidth, int outputHeight);

class Window {
public:
    // Null with the reason in `error` when the window cannot be made.
    static std::unique_ptr<Window> open(const std::string& title, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The whole picture, composed anew.
    void present(const Device& device, const frame::FrameExtras& extras);
    // Only what changed since the last present (the blinking cursor): the
    // changed rectangle is uploaded and drawn, nothing at all when nothing
    // changed. Falls back to a whole present while the window's buffers may
    // not all hold the current picture yet, or when the picture is not
    // shown at a whole factor.
    void presentChanges(const Device& device, const frame::FrameExtras& extras);
    void toggleFullScreen();
    void setTitle(const std::string& title);
    // The screen pixel under a point of the window (window coordinates, as
    // the mouse events give them), if the picture is there.
    std::optional<ScreenPixel> screenPixelAt(int windowX, int windowY) const;
    // Mouse motion is only wanted while a point question waits; the pointer
    // is then a crosshair.
    void followPointer(bool on);
    SDL_Window* handle() const { return window_; }
    // The X connection the window's events come on (-1: not on X11), for
    // waitForQueuedEvents.
    int eventConnection() const { return eventConnection_; }
    // The picture last presented (640 x 480, 0xAARRGGBB), band and cursor
    // included.
    const std::vector<std::uint32_t>& shownPicture() const { return shown_; }
    // How long the last present took, for callers that pace themselves.
    std::chrono::steady_clock::duration lastPresentCost() const { return lastPresentCost_; }
    // Screen pixels uploaded to the window since it was opened (a whole
    // present: all 640 x 480), for the tests of what a wait costs.
    std::uint64_t uploadedPixels() const { return uploadedPixels_; }

private:
    Window() = default;
    void draw(const SDL_Rect* source, const SDL_Rect& target, bool whole);

    // A swap chain holds up to this many buffers; once as many whole
    // presents showed the same picture, each of them holds it, and drawing
    // only a changed part over it is exact.
    static constexpr int kBuffersToFill = 3;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* crosshair_ = nullptr;
    int eventConnection_ = -1;
    std::chrono::steady_clock::duration lastPresentCost_{};
    std::uint64_t uploadedPixels_ = 0;
    std::vector<std::uint32_t> shown_;     // the picture last presented, 640 x 480
    std::vector<std::uint32_t> composed_;  // the picture being composed
    int wholePresents_ = 0;                // whole presents since the picture last changed outside a part
};

}  // namespace platform::sdl
