// Benchmark bodies that draw: run on the headless device with the graphics
// screen shown, as a program's pictures are.
#pragma once

#include <functional>

#include "common/screen.hpp"
#include "platform/run.hpp"

namespace bench_support {

inline void onHeadlessScreen(const std::function<void()>& body) {
    platform::runHeadless(
        [&] {
            common::startGraphics();
            common::showGraphicsScreen();
            body();
            return 0;
        },
        "");
}

}  // namespace bench_support
