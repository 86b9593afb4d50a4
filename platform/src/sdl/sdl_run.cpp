// runInWindow: a program in its window.
#include <iostream>
#include <memory>
#include <string>

#include "console/notice_screen.hpp"
#include "files/run_directory_lock.hpp"
#include "platform/run.hpp"
#include "sdl/sdl_backend.hpp"
#include "sdl/sdl_video.hpp"
#include "sdl/sdl_window.hpp"

namespace platform {

int runInWindow(const std::string& title, const ProgramEntry& entry) {
    reportFileSizeLimitsAsErrors();
    std::string error;
    if (!sdl::openVideo(error)) {
        std::cerr << title
                  << ": kein Bildschirm verfügbar (DISPLAY nicht gesetzt oder X-Server nicht erreichbar): " << error
                  << std::endl;
        return 1;
    }
    const sdl::VideoSession video;
    const std::unique_ptr<sdl::Window> window = sdl::Window::open(title, error);
    if (!window) {
        std::cerr << title << ": kein Fenster zu öffnen: " << error << std::endl;
        return 1;
    }
    Device device(std::make_unique<sdl::SdlBackend>(*window, title));
    const DeviceScope scope(device);
    DirectoryLock lock;
    try {
        if (!lockDirectoryForRun(device, lock, title)) return kDirectoryInUseStatus;
        // Started by the launcher in a folder other than the usual one: the
        // student learns why, and where the files go, before the first menu.
        tellLauncherNotice();
        return entry();
    } catch (const ProgramExit& exit) {
        return exit.status;
    }
}

}  // namespace platform
