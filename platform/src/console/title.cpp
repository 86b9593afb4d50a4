// The window title, kept on the device and passed on to the back end.
#include "platform/title.hpp"

#include <string_view>

#include "platform/device.hpp"

namespace platform {

void setTitle(ScreenText text) {
    const std::string_view what = text.bytes();
    Device& d = device();
    if (d.title == what) return;
    d.title.assign(what);
    d.backend().titleChanged(d);
}

}  // namespace platform
