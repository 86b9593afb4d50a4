// Clicks that answer the point questions, the world coordinates under the
// pointer, and scripted pointer events of headless runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "headless_fixture.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/pointer.hpp"
#include "platform/run.hpp"

namespace {

using namespace platform;

// The program's own mapping of a world window: round(maxX (x - xmin) / width).
int columnOf(const PointerWindow& w, double x) {
    return static_cast<int>(std::lround(kMaxX * (x - w.xmin) / (w.xmax - w.xmin)));
}
int rowOf(const PointerWindow& w, double y) {
    return static_cast<int>(std::lround(kMaxY * (w.ymax - y) / (w.ymax - w.ymin)));
}

TEST(Pointer, AClickedCoordinateMapsBackToItsPixel) {
    const PointerWindow windows[] = {
        {-2.25, 0.75, -1.125, 1.125},      // the Apfelmännchen
        {-0.7512, -0.7498, 0.1, 0.10105},  // a deep detail
        {-1.5, 1.5, -1.5, 1.5},            // a Julia picture
        {-3000.0, 5000.0, -100.0, 900.0},  // wide, whole numbers suffice
        {1.0, -1.0, 2.0, -2.0},            // mirrored axes
    };
    for (const PointerWindow& w : windows) {
        for (const int x : {0, 1, 137, 320, 638, kMaxX}) {
            const std::string text = clickedCoordinate(w, x, 0, PointAxis::x);
            EXPECT_EQ(columnOf(w, std::stod(text)), x) << text << " in [" << w.xmin << ", " << w.xmax << "]";
        }
        for (const int y : {0, 1, 240, 477, kMaxY}) {
            const std::string text = clickedCoordinate(w, 0, y, PointAxis::y);
            EXPECT_EQ(rowOf(w, std::stod(text)), y) << text << " in [" << w.ymin << ", " << w.ymax << "]";
        }
    }
    // Few digits where few land on the pixel, and no "-0".
    EXPECT_EQ(clickedCoordinate({-3.2, 3.19, -2.4, 2.39}, 320, 240, PointAxis::x), "0.000");
    EXPECT_EQ(clickedCoordinate({-6390, 0, 0, 1}, 639, 0, PointAxis::x), "0");
    EXPECT_EQ(clickedCoordinate({-639, 0, 0, 1}, 638, 0, PointAxis::x), "-1.0");
}

// A program that reads the two coordinates of a point over a world
// picture, then a key, then one more coordinate.
int pointProgram(std::string& out) {
    showGraphics();
    setPointerWindow({-2, 2, -1.5, 1.5});
    out += readLine(255, PointAxis::x) + "|";
    out += readLine(255, PointAxis::y) + "|";
    out += readKey();
    out += "|" + readLine(255, PointAxis::y);
    return 0;
}

TEST(Pointer, OneClickAnswersBothCoordinatesOfAPoint) {
    std::string out;
    const HeadlessResult run = runHeadless([&] { return pointProgram(out); }, scriptClick(480, 120) + "k0.5\r");
    EXPECT_EQ(run.clicksAnswered, 1);
    EXPECT_EQ(out, "1.005|0.748|k|0.5");
}

TEST(Pointer, AClickReplacesWhatWasTypedAndAKeyBetweenForgetsIt) {
    std::string out;
    // Typed "12", then the click; the y question then takes the same click.
    // After the key the next y question waits for keys again.
    const HeadlessResult run = runHeadless([&] { return pointProgram(out); },
                                           "12" + scriptClick(0, 479) + "k" + scriptClick(320, 240) + "7\r");
    EXPECT_EQ(out, "-2.000|-1.500|k|-0.003");
    EXPECT_EQ(run.clicksAnswered, 2);
    EXPECT_FALSE(run.exhausted);
}

TEST(Pointer, ClicksOutsideAPointQuestionOrAWorldPictureAreIgnored) {
    // Text screen, a plain line, a key read, and a question without a
    // pointer window: the clicks change nothing.
    std::string out;
    const HeadlessResult run = runHeadless(
        [&] {
            out += readLine(255, PointAxis::x) + "|";  // the text screen is shown
            showGraphics();
            out += readLine() + "|";
            out += readKey();
            out += "|" + readLine(255, PointAxis::x) + "|";  // no world window yet
            setPointerWindow({0, 1, 0, 1});
            out += readLine(255, PointAxis::x);
            return 0;
        },
        scriptClick(1, 1) + "a\r" + scriptClick(1, 1) + "b\r" + scriptClick(1, 1) + "c" + scriptClick(1, 1) + "d\r" +
            scriptClick(-1, 5) + scriptClick(640, 5) + "e\r");
    EXPECT_EQ(out, "a|b|c|d|e");
    EXPECT_EQ(run.clicksAnswered, 0);
}

TEST(Pointer, MalformedScriptedPointerEventsAreSkippedWhole) {
    std::string out;
    runHeadless([&] { return pointProgram(out); },
                std::string("\x01") + "12;" + "\x01" + "a,b;" + "\x02" + "3,4,5;" + "1\r2\r" + "\x01" + "5");
    EXPECT_EQ(out, "1|2|");
}

TEST(Pointer, TheReadoutShowsTheWorldUnderThePointerDuringAPointQuestion) {
    platform_test::HeadlessDevice d;
    showGraphics();
    setPointerWindow({-2, 2, -1.5, 1.5});
    pointerMoved(*d, 480, 120);
    EXPECT_EQ(pointerReadout(*d), "");  // no question waits
    d->lineEdit.active = true;
    d->lineEdit.axis = PointAxis::y;
    EXPECT_EQ(pointerReadout(*d), "x = 1.005  y = 0.748");
    pointerMoved(*d, 700, 120);
    EXPECT_EQ(pointerReadout(*d), "");
    pointerMoved(*d, 0, 0);
    pointerLeft(*d);
    EXPECT_EQ(pointerReadout(*d), "");
}

}  // namespace
