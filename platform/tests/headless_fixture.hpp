// A headless device installed for the length of a test, for code that is
// not a whole program: keys come from the given script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "headless/headless_backend.hpp"
#include "platform/device.hpp"

namespace platform_test {

class HeadlessDevice {
public:
    explicit HeadlessDevice(std::string_view keys = {})
        : device_(std::make_unique<platform::HeadlessBackend>(keys)), scope_(device_) {}
    platform::Device& operator*() { return device_; }
    platform::Device* operator->() { return &device_; }

private:
    platform::Device device_;
    platform::DeviceScope scope_;
};

}  // namespace platform_test
