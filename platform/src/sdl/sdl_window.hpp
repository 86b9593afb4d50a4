// The one window of a program: 640x480 logical pixels shown crisply at the
// largest whole factor that fits, letterboxed when resized, F11 for full
// screen. Owns the SDL window, its renderer and the streaming texture.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/device.hpp"
#include "sdl/sdl_frame.hpp"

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

    void present(const Device& device, const FrameExtras& extras);
    void toggleFullScreen();
    void setTitle(const std::string& title);
    SDL_Window* handle() const { return window_; }
    // How long the last present took, for callers that pace themselves.
    std::chrono::steady_clock::duration lastPresentCost() const { return lastPresentCost_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::chrono::steady_clock::duration lastPresentCost_{};
};

}  // namespace platform::sdl
