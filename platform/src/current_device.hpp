// The current device for the hot drawing paths, without a function call.
#pragma once

#include "platform/device.hpp"

namespace platform::detail {

extern Device* currentDevice;

// A file the running program tried to open is not there: its back end hears
// of it (nothing happens outside a run).
void noteMissingFile(const std::string& path);

// Program code ran outside a runner: reports it and aborts.
[[noreturn]] void noCurrentDevice();

// device() as an inline load.
inline Device& activeDevice() {
    Device* current = currentDevice;
    if (current == nullptr) [[unlikely]]
        noCurrentDevice();
    return *current;
}

}  // namespace platform::detail
