// Checking single pixels of a session's screen against a table.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "testing/session.hpp"

namespace common {

struct PixelIs {
    int x, y, colour;
};

inline void expectPixels(const fractal_testing::Session& s, std::initializer_list<PixelIs> pixels) {
    for (const PixelIs& p : pixels) EXPECT_EQ(s.pixel(p.x, p.y), p.colour) << "pixel (" << p.x << ", " << p.y << ")";
}

}  // namespace common
