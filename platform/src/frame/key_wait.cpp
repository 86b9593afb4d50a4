#include "frame/key_wait.hpp"

namespace platform::frame {

void waitForKeyShown(KeyWaitScreen& screen, Device& device, bool fatalMessageShown) {
    screen.takeEvents(device);
    if (!device.keys.empty()) return;
    const bool blinking = device.shown == ScreenKind::text || fatalMessageShown ||
                          overlayVisible(device, screen.extras(device, true, false));
    // Any key awaited without a prompt of the screen's own: the hint comes
    // after a while, over a picture in its band, on the text screen below
    // the console's 25 rows.
    const bool hintWanted = device.keyWait.anyKey && !device.keyWait.promptShown;
    KeyWaitTimer timer(blinking, hintWanted, screen.now());
    screen.show(device, screen.extras(device, timer.cursorOn(), false), true);
    while (device.keys.empty()) {
        if (timer.advance(screen.now())) {
            screen.show(device, screen.extras(device, timer.cursorOn(), timer.hintShown()), false);
        }
        screen.sleepUntil(device, timer.nextChange());
    }
    // The hint goes with the wait.
    if (timer.hintShown()) screen.show(device, screen.extras(device, false, false), true);
}

}  // namespace platform::frame
