// Key scripts of the command line, and the scaling of pictures for print and
// for icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "key_script.hpp"
#include "picture_scaling.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "platform/keyboard.hpp"
#include "platform/pointer.hpp"
#include "platform/recipe.hpp"
#include "platform/run.hpp"

namespace {

using fractal_tools::enlarged;
using fractal_tools::keysFromScript;
using fractal_tools::reducedIconSquare;
using fractal_tools::reducedSquare;
using platform::RgbImage;

TEST(KeyScript, BackslashFormsLineBreaksAndUmlauts) {
    struct Case {
        std::string script;
        std::optional<std::string> keys;
    };
    const Case cases[] = {
        {"a\\r100\\rj\\r", std::string("a\r100\rj\r")},
        {"a\n100\n", std::string("a\r100\r")},
        {"\\e\\b\\\\", std::string("\x1b\b\\")},
        {"?x", std::string("?x")},                                     // a question mark is a key like any other
        {"\xc3\xa4\xc3\x9f", std::string("\x84\xe1")},                 // ä and ß in code page 437
        {"d\\m10,479;j", "d" + platform::scriptClick(10, 479) + "j"},  // a click
        {"\\m10;", std::nullopt},                                      // a click needs two numbers
        {"\\m1,x;", std::nullopt},
        {"\\m1,2", std::nullopt},                                                               // and its end
        {"\\m0,0;\\m639,479;", platform::scriptClick(0, 0) + platform::scriptClick(639, 479)},  // the corners
        {"\\m640,0;", std::nullopt},  // off the screen on every side
        {"\\m0,480;", std::nullopt},
        {"\\m-1,0;", std::nullopt},
        {"\\m0,-1;", std::nullopt},
        {"\\q", std::nullopt},           // unknown backslash form
        {"ab\\", std::nullopt},          // a backslash at the end
        {"\xe2\x82\xac", std::nullopt},  // the euro sign has no code page 437 form
        {"", std::string()},
    };
    for (const Case& c : cases) EXPECT_EQ(keysFromScript(c.script), c.keys) << c.script;
}

// A refused script says why, and the list of backslash forms names all of them.
TEST(KeyScript, RefusalsSayWhy) {
    struct Case {
        std::string script;
        std::string reason;
    };
    const Case cases[] = {
        {"3\\q", "\"\\q\", das keine Taste ist (ein Rückstrich nur als \\r, \\e, \\b, \\\\ oder \\mX,Y;)"},
        {"3\\\xc3\xa4", "\"\\\xc3\xa4\""},  // the whole character after the backslash
        {"ab\\", "enden mit einem Rückstrich (ein Rückstrich nur als \\r, \\e, \\b, \\\\ oder \\mX,Y;)"},
        {"\\m700,500;",
         "der Mausklick \"\\m700,500;\" liegt außerhalb des Bildschirms (X von 0 bis 639, Y von 0 bis 479)"},
        {"\\m10;", "mit zwei ganzen Zahlen geschrieben, nicht \"\\m10;\""},
        {"\\m1,2", "nicht \"\\m1,2\""},
        {"\xe2\x82\xac", "ein Zeichen, das keine Taste der Programme ist"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(keysFromScript(c.script, &why)) << c.script;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.script << ": " << why;
    }
}

TEST(KeyScript, ProgramsByName) {
    ASSERT_NE(fractal_tools::findProgram("limitset"), nullptr);
    EXPECT_EQ(fractal_tools::findProgram("limitset")->name, "limitset");
    EXPECT_EQ(fractal_tools::findProgram("Limitset"), nullptr);
    EXPECT_EQ(fractal_tools::findProgram(""), nullptr);
    EXPECT_NE(fractal_tools::programNames(", ").find("escapetime"), std::string::npos);
}

RgbImage numbered(int width, int height) {
    RgbImage image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        image.rgb.push_back(static_cast<std::uint8_t>(i));
        image.rgb.push_back(static_cast<std::uint8_t>(i * 7));
        image.rgb.push_back(static_cast<std::uint8_t>(255 - i));
    }
    return image;
}

std::uint8_t channel(const RgbImage& image, int x, int y, int c) {
    return image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3 + c];
}

// Every key a program can read comes back from its recorded script as it
// was read: the recipe of a picture is a script fraktale-bild runs.
TEST(KeyScript, RecordedKeysComeBackFromTheirScript) {
    std::string keys(1, '\0');
    for (int byte = 3; byte < 256; ++byte) keys.push_back(static_cast<char>(byte));
    keys += "\r\\r\\\\e\x1b\b\n";
    const std::string script = platform::keyScriptOf(keys);
    EXPECT_EQ(keysFromScript(script), keys);
}

// A program that asks for a point of its picture and draws it.
int pointProgram() {
    platform::showGraphics();
    platform::setPointerWindow({-2, 2, -1.5, 1.5});
    const double x = std::stod(platform::readLine(255, platform::PointAxis::x));
    const double y = std::stod(platform::readLine(255, platform::PointAxis::y));
    platform::putPixel(static_cast<int>(std::lround((x + 2) / 4 * 639)),
                       static_cast<int>(std::lround((1.5 - y) / 3 * 479)), 4);
    platform::readKey();
    return 0;
}

TEST(KeyScript, AClickAnswerIsRemadeFromTheRecordedScript) {
    const auto clicked = platform::runHeadless(pointProgram, "0.1" + platform::scriptClick(100, 400) + "k");
    ASSERT_EQ(clicked.clicksAnswered, 1);
    const std::string script = platform::keyScriptOf(clicked.device->readKeys);
    EXPECT_EQ(script.find('\x01'), std::string::npos);
    const auto keys = keysFromScript(script);
    ASSERT_TRUE(keys.has_value());
    const auto remade = platform::runHeadless(pointProgram, *keys);
    EXPECT_EQ(remade.clicksAnswered, 0);
    EXPECT_FALSE(remade.exhausted);
    EXPECT_EQ(platform::renderShown(*remade.device).rgb, platform::renderShown(*clicked.device).rgb);
    EXPECT_EQ(clicked.device->frame.at(100, 400), 4);
}

TEST(PictureScaling, EnlargedRepeatsEveryPixelAsABlock) {
    const RgbImage image = numbered(5, 3);
    const RgbImage big = enlarged(image, 3);
    ASSERT_EQ(big.width, 15);
    ASSERT_EQ(big.height, 9);
    ASSERT_EQ(big.rgb.size(), 15u * 9 * 3);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(channel(big, x, y, c), channel(image, x / 3, y / 3, c));
    EXPECT_EQ(enlarged(image, 1).rgb, image.rgb);
}

TEST(PictureScaling, ReducedSquareIsTheAreaMean) {
    // A 6x6 square of black and white columns, two wide, in a larger image.
    RgbImage image = numbered(9, 8);
    for (int y = 1; y < 7; ++y)
        for (int x = 2; x < 8; ++x)
            for (int c = 0; c < 3; ++c)
                image.rgb[(static_cast<std::size_t>(y) * 9 + x) * 3 + c] = ((x - 2) / 2) % 2 == 0 ? 0 : 255;
    // Whole factor: 6 -> 3, each target pixel one column pair.
    const RgbImage three = reducedSquare(image, 2, 1, 6, 3);
    ASSERT_EQ(three.width, 3);
    EXPECT_EQ(channel(three, 0, 0, 0), 0);
    EXPECT_EQ(channel(three, 1, 2, 1), 255);
    EXPECT_EQ(channel(three, 2, 1, 2), 0);
    // Fractional factor: 6 -> 4, target pixel 1 covers source columns 1.5 .. 3
    // (half of black column 1, then white 2): (0 * 0.5 + 255 * 1) / 1.5 = 170.
    const RgbImage four = reducedSquare(image, 2, 1, 6, 4);
    EXPECT_EQ(channel(four, 0, 0, 0), 0);
    EXPECT_EQ(channel(four, 1, 3, 0), 170);
    EXPECT_EQ(channel(four, 2, 0, 0), 170);
    EXPECT_EQ(channel(four, 3, 0, 0), 0);
    // The same size gives the square itself.
    const RgbImage same = reducedSquare(image, 2, 1, 6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(channel(same, x, y, 0), channel(image, x + 2, y + 1, 0));
}

TEST(PictureScaling, IconReductionKeepsThinLinesVisible) {
    // A black line one pixel wide in a white 6x6 square, reduced to one
    // pixel: a sixth of it is ink, shown with the weight sqrt(1/6).
    RgbImage image = numbered(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            for (int c = 0; c < 3; ++c) image.rgb[(static_cast<std::size_t>(y) * 6 + x) * 3 + c] = x == 2 ? 0 : 255;
    EXPECT_EQ(channel(reducedSquare(image, 0, 0, 6, 1), 0, 0, 0), 213);      // 255 * 5/6
    EXPECT_EQ(channel(reducedIconSquare(image, 0, 0, 6, 1), 0, 0, 0), 151);  // 255 * (1 - 0.408)
    // All white stays white; a picture without white is the plain mean.
    RgbImage white = image;
    std::fill(white.rgb.begin(), white.rgb.end(), std::uint8_t{255});
    EXPECT_EQ(reducedIconSquare(white, 0, 0, 6, 2).rgb, std::vector<std::uint8_t>(12, 255));
    const RgbImage colourful = numbered(8, 8);
    EXPECT_EQ(reducedIconSquare(colourful, 0, 0, 8, 4).rgb, reducedSquare(colourful, 0, 0, 8, 4).rgb);
}

// The icons of pictures on white: the white is transparent, the ink keeps
// its colour, and a thin line is opaque by the fourth root of its share.
TEST(PictureScaling, TransparentIconsLeaveTheWhiteOut) {
    RgbImage image = numbered(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            std::uint8_t* pixel = &image.rgb[(static_cast<std::size_t>(y) * 6 + x) * 3];
            pixel[0] = x == 2 ? 200 : 255;
            pixel[1] = x == 2 ? 10 : 255;
            pixel[2] = x == 2 ? 30 : 255;
        }
    const platform::RgbaImage line = fractal_tools::transparentIconSquare(image, 0, 0, 6, 1);
    ASSERT_EQ(line.width, 1);
    ASSERT_EQ(line.height, 1);
    EXPECT_EQ(line.rgba, (std::vector<std::uint8_t>{200, 10, 30, 163}));  // 255 * (1/6)^(1/4)
    // Reduced to two columns, the line is in the left one only.
    const platform::RgbaImage two = fractal_tools::transparentIconSquare(image, 0, 0, 6, 2);
    ASSERT_EQ(two.rgba.size(), 16u);
    for (int y = 0; y < 2; ++y) {
        EXPECT_GT(two.rgba[static_cast<std::size_t>(y) * 8 + 3], 0) << y;
        EXPECT_EQ(two.rgba[static_cast<std::size_t>(y) * 8 + 7], 0) << y;
    }
    // All white is all transparent; a picture without white is the plain
    // mean, opaque.
    RgbImage white = image;
    std::fill(white.rgb.begin(), white.rgb.end(), std::uint8_t{255});
    for (std::size_t i = 3; i < 16; i += 4)
        EXPECT_EQ(fractal_tools::transparentIconSquare(white, 0, 0, 6, 2).rgba[i], 0);
    const RgbImage colourful = numbered(8, 8);
    const platform::RgbaImage opaque = fractal_tools::transparentIconSquare(colourful, 0, 0, 8, 4);
    const RgbImage mean = reducedSquare(colourful, 0, 0, 8, 4);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(opaque.rgba[i * 4 + 3], 255) << i;
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(opaque.rgba[i * 4 + c], mean.rgb[i * 3 + c], 1) << i;
    }
}

}  // namespace
