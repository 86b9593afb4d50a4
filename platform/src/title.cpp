// The window title, kept on the device and passed on to the back end.
#include "platform/title.hpp"

#include "platform/device.hpp"

namespace platform {

void setTitle(std::string_view what) {
    Device& d = device();
    if (d.title == what) return;
    d.title.assign(what);
    d.backend().titleChanged(d);
}

}  // namespace platform
