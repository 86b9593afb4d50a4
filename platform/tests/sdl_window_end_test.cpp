// A small program for the window test tests/window/window_closed_during_wait.sh:
// it runs only when that script starts it, on its private X server, and is
// skipped in ordinary test runs. The window is closed (WM_DELETE_WINDOW, as
// a window manager sends it) while the program waits for a key, and the X
// server is made to handle the window's own connection first from the
// moment the close is read, as a loaded server may: nothing the window back
// end lets SDL send over another connection may then reach the server after
// the window is gone (Xlib would end the program with status 1 for the
// error in SDL_Quit). The script expects status 0 and no X error.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"
#include "platform/run.hpp"

// Last: Xlib's header defines macros (None, Bool, Status) that other
// headers use as names.
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using namespace platform::literals;

// From the close on, the server serves only the window's own connection
// (until that connection closes in SDL_Quit).
int grabServerOnClose(void* display, SDL_Event* event) {
    static bool grabbed = false;
    if (!grabbed && event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE) {
        grabbed = true;
        XGrabServer(static_cast<Display*>(display));
        XSync(static_cast<Display*>(display), False);
    }
    return 1;
}

// Asks the window to close over a connection of its own.
void sendClose(Display* display, Window window) {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}

Display* closer = nullptr;
// Set once the close has gone out; the thread that sends it is detached, so
// that an exit from within SDL_Quit (Xlib's error handler) ends the test
// with Xlib's status rather than with a thread left joinable.
std::atomic<bool> closeSent{false};

int closedWhileWaiting() {
    platform::clearText();
    platform::writeText(" Eine Taste, dann wird das Fenster geschlossen."_cp);
    platform::readKey();  // the script's key: the window is shown and has the focus
    SDL_Window* window = SDL_GetKeyboardFocus() != nullptr ? SDL_GetKeyboardFocus() : SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        ADD_FAILURE() << "no X11 window: " << SDL_GetError();
        return 2;
    }
    closer = XOpenDisplay(nullptr);
    if (closer == nullptr) {
        ADD_FAILURE() << "no second connection to the X server";
        return 2;
    }
    SDL_AddEventWatch(grabServerOnClose, info.info.x11.display);
    // The close comes while the key wait below sleeps.
    const Window target = info.info.x11.window;
    std::thread([target] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sendClose(closer, target);
        closeSent = true;
    }).detach();
    platform::readKey();  // ends the run: the window was closed
    return 3;
}

TEST(SdlWindowEnd, ClosedWhileWaitingForAKeyEndsWithStatusZero) {
    const char* requested = std::getenv("FRACTAL_WINDOW_TEST");
    if (requested == nullptr || std::string(requested) != "1")
        GTEST_SKIP() << "run by tests/window/window_closed_during_wait.sh";
    EXPECT_EQ(platform::runInWindow("fensterende", closedWhileWaiting), 0);
    if (closer == nullptr) return;
    while (!closeSent) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    XCloseDisplay(closer);
}

}  // namespace

#endif
