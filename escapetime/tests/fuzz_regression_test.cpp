// Key scripts and files that once broke the program (found by tools/key_fuzz),
// each run as a whole session with the result it must show.
#include <gtest/gtest.h>

#include "gallery_fixture.hpp"

namespace escapetime_test {
namespace {

// A stored detail far taller than wide: the scale's column step is beyond
// any screen, so the scale has a single vertical line and the rows of its
// horizontal lines; then the Julia constant is asked for as usual.
TEST(FuzzRegression, ScaleOfATallNarrowStoredWindow) {
    TemporaryDirectory directory;
    const common::WorldWindow tall = storedWindow(-1.5, 2.4, -1e30, 1e30);
    writeGallery(directory, {entry(0, tall)});
    writeBytes(directory / "apf0dat", uniformPicture(2));
    const Session s = runEscapeTimeIn(directory, "ss j");
    ASSERT_TRUE(s.exhausted);
    ASSERT_TRUE(s.graphicsShown());
    EXPECT_TRUE(showsPictureText(s, "c[1] = ", 8, 479 - 24, 7));
    // Nine horizontal scale lines from column 16 in colour 7 (their labels
    // start at column 560), a step of 2e29 apart.
    int scaleRows = 0;
    for (int y = 16; y < 479 - 24; ++y) {
        if (s.countPixels(7, 16, y, 559, y) == 559 - 16 + 1) ++scaleRows;
    }
    EXPECT_EQ(scaleRows, 9);
}

}  // namespace
}  // namespace escapetime_test
