// Shared pieces of the window back end tests: SDL without a display (the
// "dummy" video driver, set before SDL starts), a temporary working
// directory, and events pushed the way the window would deliver them.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.hpp"
#include "sdl/sdl_backend.hpp"
#include "sdl/sdl_video.hpp"
#include "sdl/sdl_window.hpp"
#include "testing/temporary_directory.hpp"

namespace sdl_test {

// Sets environment variables for the lifetime of the object (nullopt
// removes one) and puts the old values back afterwards.
class EnvironmentOverride {
public:
    explicit EnvironmentOverride(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            apply(name, value);
        }
    }
    ~EnvironmentOverride() {
        for (const auto& [name, value] : saved_) apply(name, value);
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    static void apply(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

// A test that runs with SDL on the dummy driver in a fresh directory.
class SdlTest : public ::testing::Test {
protected:
    SdlTest() : environment_({{"SDL_VIDEODRIVER", std::string("dummy")}}) {}

    std::vector<std::filesystem::path> filesWithExtension(const std::string& extension) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(directory_.path()))
            if (entry.path().extension() == extension) found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }

    fractal_testing::InTemporaryDirectory directory_{"sdl-test"};

private:
    EnvironmentOverride environment_;
};

// The window, the back end and a current device, built directly (what
// runInWindow does) so a test can reach all three.
struct WindowRig {
    WindowRig() {
        std::string error;
        opened = platform::sdl::openVideo(error);
        EXPECT_TRUE(opened) << error;
        if (!opened) return;
        video = std::make_unique<platform::sdl::VideoSession>();
        window = platform::sdl::Window::open("sdltest", error);
        EXPECT_NE(window, nullptr) << error;
        if (!window) return;
        auto owned = std::make_unique<platform::sdl::SdlBackend>(*window, "sdltest");
        backend = owned.get();
        device = std::make_unique<platform::Device>(std::move(owned));
        scope = std::make_unique<platform::DeviceScope>(*device);
    }
    ~WindowRig() {
        scope.reset();
        device.reset();
        window.reset();
        video.reset();
    }
    bool ready() const { return device != nullptr; }

    bool opened = false;
    std::unique_ptr<platform::sdl::VideoSession> video;
    std::unique_ptr<platform::sdl::Window> window;
    platform::sdl::SdlBackend* backend = nullptr;
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<platform::DeviceScope> scope;
};

inline SDL_Event textEvent(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    return event;
}

inline SDL_Event keyDownEvent(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

inline SDL_Event quitEvent() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

inline void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

}  // namespace sdl_test
