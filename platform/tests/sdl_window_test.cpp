// The window's size on the desktop and the picture's place in it.
#include "sdl/sdl_window.hpp"

#include <gtest/gtest.h>

namespace {

// Checks two size calculations from tables: the whole factor by which the 640x480 picture is
// enlarged on a desktop, and the rectangle it gets inside an output. A failing row reports its own
// size.
struct ScaleCase {
    int usableWidth, usableHeight, scale;
};

TEST(SdlWindowSize, UsesTheLargestWholeFactorThatFits) {
    // At 1280x960 the doubled picture would take all 960 rows and leave none for the frame, so the
    // factor is 1; 320x200 still gives 1 although the picture does not fit.
    const ScaleCase cases[] = {
        {1920, 1080, 2}, {1920, 1200, 2}, {1280, 1024, 2}, {1280, 960, 1},  // the frame needs room too
        {1279, 1200, 1}, {1366, 768, 1},  {2560, 1440, 2}, {3840, 2160, 4}, {800, 600, 1}, {320, 200, 1},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(platform::sdl::windowScale(c.usableWidth, c.usableHeight), c.scale)
            << c.usableWidth << "x" << c.usableHeight;
    }
}

struct LetterboxCase {
    int outputWidth, outputHeight;
    SDL_Rect target;
};

TEST(SdlWindowSize, LetterboxesAtWholeFactorsAndShrinksSmallWindows) {
    // Leftover space is halved and rounded down: 1300x1001 at factor 2 leaves 20 and 41, so x is
    // 10 and y is 20.
    const LetterboxCase cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},     {1300, 1001, {10, 20, 1280, 960}},
        {1920, 1080, {320, 60, 1280, 960}}, {1279, 2000, {319, 760, 640, 480}}, {3840, 2160, {640, 120, 2560, 1920}},
        {320, 240, {0, 0, 320, 240}},       {400, 240, {40, 0, 320, 240}},      {320, 400, {0, 80, 320, 240}},
    };
    for (const LetterboxCase& c : cases) {
        const SDL_Rect r = platform::sdl::letterboxRect(c.outputWidth, c.outputHeight);
        EXPECT_TRUE(r.x == c.target.x && r.y == c.target.y && r.w == c.target.w && r.h == c.target.h)
            << c.outputWidth << "x" << c.outputHeight << " gives " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

}  // namespace
