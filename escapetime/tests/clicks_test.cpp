// Points picked with the pointer: the corners of a detail rectangle and a
// typed c answered by clicks on the overview, and clicks outside the point
// questions, which change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "escapetime_session.hpp"
#include "gallery_fixture.hpp"
#include "platform/console.hpp"
#include "platform/pointer.hpp"
#include "platform/run.hpp"
#include "quadratic/gallery_constants.hpp"

namespace escapetime_test {
namespace {

const std::string kApfel = "a\r20\r\r";

platform::PointerWindow pointerWindow(const common::WorldWindow& w) { return {w.xmin, w.xmax, w.ymin, w.ymax}; }

// What a click at the pixel types for each axis, with its Enter.
std::string typedX(const common::WorldWindow& w, int x, int y) {
    return platform::clickedCoordinate(pointerWindow(w), x, y, platform::PointAxis::x) + "\r";
}
std::string typedY(const common::WorldWindow& w, int x, int y) {
    return platform::clickedCoordinate(pointerWindow(w), x, y, platform::PointAxis::y) + "\r";
}

bool sameScreens(const Session& a, const Session& b) {
    return a.device->frame.pixels == b.device->frame.pixels && a.device->text.cells == b.device->text.cells;
}

TEST(Clicks, ADetailRectangleClickedIsTheRectangleTyped) {
    // Upper left (-0.5, 0.5) and lower right (0.5, -0.5) of the overview:
    // one click answers Anfang and Dach, one Ende and Boden.
    const int left = screenX(kApfelWindow, -0.5), top = screenY(kApfelWindow, 0.5);
    const int right = screenX(kApfelWindow, 0.5), bottom = screenY(kApfelWindow, -0.5);
    const std::string tail = "j2\r20\r";
    const Session clicked = runEscapeTime(kApfel + " d" + platform::scriptClick(left, top) + "j" +
                                          platform::scriptClick(right, bottom) + "j" + tail);
    const Session typed =
        runEscapeTime(kApfel + " d" + typedX(kApfelWindow, left, top) + typedY(kApfelWindow, left, top) + "j" +
                      typedX(kApfelWindow, right, bottom) + typedY(kApfelWindow, right, bottom) + "j" + tail);
    ASSERT_TRUE(clicked.exhausted);
    EXPECT_EQ(clicked.clicksAnswered, 2);
    EXPECT_TRUE(showsPictureText(clicked, "weiter...Taste", 520, kPromptRow, 7));
    EXPECT_TRUE(sameScreens(clicked, typed));
    // The rectangle's grey sides, outside the detail, stand on the clicked
    // pixels.
    EXPECT_EQ(clicked.pixel(left, 30), 7);
    EXPECT_EQ(clicked.pixel(30, bottom), 7);
    EXPECT_EQ(clicked.pixel(left + 1, 30), 0);
    EXPECT_EQ(clicked.pixel(30, bottom + 1), 0);
}

TEST(Clicks, AClickOnGalleryConstant13sCrossTypesItsC) {
    TemporaryDirectory directory;
    writeWindow(directory, "apfelpar", kApfelWindow);
    writeBytes(directory / "apfeldat", uniformPicture(0));
    const auto& c13 = quadratic::galleryConstants()[12];
    const int x = screenX(kApfelWindow, c13.re), y = screenY(kApfelWindow, c13.im);
    // The gallery's cross of constant 13 is at that pixel.
    const Session gallery = runEscapeTimeIn(directory, "gjn");
    ASSERT_EQ(gallery.pixel(x + 3, y), 3);
    ASSERT_EQ(gallery.pixel(x, y - 3), 3);

    // Menu j on the same overview, "w" to type c: the click answers c[1]
    // and c[2], each within one pixel of (0, 0.5).
    const Session s = runEscapeTimeIn(directory, "j\r20\rw" + platform::scriptClick(x, y));
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.clicksAnswered, 1);
    const double re = std::stod(typedX(kApfelWindow, x, y)), im = std::stod(typedY(kApfelWindow, x, y));
    EXPECT_LE(std::abs(re - 0), (kApfelWindow.xmax - kApfelWindow.xmin) / 639);
    EXPECT_LE(std::abs(im - 0.5), (kApfelWindow.ymax - kApfelWindow.ymin) / 479);
    EXPECT_TRUE(showsPictureText(s, platform::formatFixed(re, 8, 6), 64, kPromptRow, 7));
    EXPECT_TRUE(showsPictureText(s, platform::formatFixed(im, 8, 6), 208, kPromptRow, 7));
    EXPECT_TRUE(showsPictureText(s, "akzeptabel? (j/n)", 480, kPromptRow, 7));
    EXPECT_EQ(screenX(kApfelWindow, re), x);
    EXPECT_EQ(screenY(kApfelWindow, im), y);
}

TEST(Clicks, ClicksOutsideThePointQuestionsChangeNothing) {
    // The detail of the first test, typed, with clicks at the menus, the
    // first picture's key wait, the j/n questions, r and numits, and the
    // last picture's key wait.
    const auto click = [](int x, int y) { return platform::scriptClick(x, y); };
    const std::string plain = kApfel + " d" + "-0.5\r0.5\rj" + "0.5\r-0.5\rj" + "j" + "2\r20\r" + " ";
    const std::string clicks = click(10, 10) + "a" + click(300, 200) + "\r20\r\r" + click(320, 240) + " d" +
                               "-0.5\r0.5\r" + click(100, 100) + "j" + "0.5\r-0.5\rj" + click(5, 5) + "j" +
                               click(1, 1) + "2\r" + click(2, 2) + "20\r" + click(639, 479) + " " + click(3, 3);
    const Session without = runEscapeTime(plain);
    const Session with = runEscapeTime(clicks);
    EXPECT_EQ(with.clicksAnswered, 0);
    EXPECT_TRUE(sameScreens(with, without));
    EXPECT_EQ(with.exhausted, without.exhausted);
}

}  // namespace
}  // namespace escapetime_test
