// The lit pixels of the framebuffer as a set, for comparing drawings with
// their reference pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/device.hpp"

namespace platform_test {

using Pixels = std::set<std::pair<int, int>>;

// The lit pixels inside a box of the screen (the whole screen by default);
// fails the test when any pixel outside the box is lit.
inline Pixels lit(const platform::Device& d, std::int64_t x1 = 0, std::int64_t y1 = 0,
                  std::int64_t x2 = platform::kMaxX, std::int64_t y2 = platform::kMaxY) {
    using platform::kMaxX;
    using platform::kMaxY;
    Pixels pixels;
    const int left = static_cast<int>(std::clamp<std::int64_t>(std::min(x1, x2), 0, kMaxX));
    const int right = static_cast<int>(std::clamp<std::int64_t>(std::max(x1, x2), 0, kMaxX));
    const int top = static_cast<int>(std::clamp<std::int64_t>(std::min(y1, y2), 0, kMaxY));
    const int bottom = static_cast<int>(std::clamp<std::int64_t>(std::max(y1, y2), 0, kMaxY));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (d.frame.at(x, y) != 0) pixels.insert({x, y});
        }
    }
    const auto total =
        std::count_if(d.frame.pixels.begin(), d.frame.pixels.end(), [](std::uint8_t p) { return p != 0; });
    EXPECT_EQ(static_cast<std::size_t>(total), pixels.size()) << "pixels lit outside the box";
    return pixels;
}

}  // namespace platform_test
