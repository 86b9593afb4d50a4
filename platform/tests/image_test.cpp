// Rendering the screens, PNG files and screenshot names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "headless_fixture.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/font.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "testing/temporary_directory.hpp"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Pixels lie row by row without padding, three bytes each in the order red, green, blue. In a
// picture 640 wide, (3, 4) starts at byte (4 * 640 + 3) * 3 = 7689. Nothing checks the range, and
// the pointer holds only while the image's buffer stays as it is.
const std::uint8_t* rgbAt(const RgbImage& image, int x, int y) {
    return image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
}

bool isColour(const RgbImage& image, int x, int y, const Rgb& c) {
    const std::uint8_t* p = rgbAt(image, x, y);
    return p[0] == c.r && p[1] == c.g && p[2] == c.b;
}

TEST(Render, GraphicsGoesThroughThePaletteWithPixelZeroAsTheBackground) {
    platform_test::HeadlessDevice d;
    showGraphics();
    putPixel(3, 4, 4);
    putPixel(5, 6, 15);
    // Set after the pixels are drawn: colours 4 and 15 must stay as they are, while each untouched
    // pixel, still 0, has to come out as palette entry 1.
    setBackgroundColour(1);
    const RgbImage image = renderShown(*d);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    EXPECT_TRUE(isColour(image, 3, 4, Rgb{0xAA, 0x00, 0x00}));
    EXPECT_TRUE(isColour(image, 5, 6, Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(isColour(image, 0, 0, Rgb{0x00, 0x00, 0xAA}));
    EXPECT_TRUE(isColour(image, 639, 479, kPalette[1]));
    EXPECT_TRUE(isColour(image, 0, 0, kPalette[1]));
}

TEST(Render, TheConsoleIsDrawnInDoubledFontRowsFromRow40) {
    platform_test::HeadlessDevice d;
    // Column and row count from 1, so this cell's left edge is at x = 2 * 8 = 16 and its top at y
    // = 40 + 1 * 16 = 56.
    setCursor(3, 2);
    writeText("\x8E");  // Ä
    const RgbImage image = renderShown(*d);
    const Glyph8x8& glyph = fontGlyph(0x8E);
    for (int line = 0; line < 16; ++line) {
        for (int bit = 0; bit < 8; ++bit) {
            const bool set = glyph[static_cast<std::size_t>(line / 2)] & (0x80 >> bit);
            EXPECT_TRUE(isColour(image, 16 + bit, 40 + 16 + line, set ? kPalette[7] : kPalette[0]));
        }
    }
    for (int x = 0; x < 640; ++x) EXPECT_TRUE(isColour(image, x, 39, kPalette[0]));
    const std::string text = textAsUtf8(d->text);
    // 25 rows of 80 characters and a newline, plus the one extra byte.
    EXPECT_EQ(text.size(), 25u * 81u + 1u);  // Ä takes two bytes in UTF-8
    EXPECT_EQ(text.substr(0, 81), std::string(80, ' ') + "\n");
    // The second row starts at byte 81 and takes 82 bytes: two spaces, two for the letter, 77
    // spaces and the newline.
    EXPECT_EQ(text.substr(81, 82), "  Ä" + std::string(77, ' ') + "\n");
}

class Files : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (directory_ / name).string(); }
    // The directory is listed in no fixed order; sorting lets the tests compare against exact
    // lists, which also catch stray files left behind.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(directory_.path()))
            out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // GoogleTest builds a new fixture for each test, so files of one test do not count in
    // another's lists or numbering.
    fractal_testing::TemporaryDirectory directory_{"platform-image-test"};
};

TEST_F(Files, PngRoundTripAndFailuresLeaveNoFile) {
    RgbImage image;
    image.width = 7;
    image.height = 3;
    // The cast wraps at 256 (i = 7 gives 259, stored as 3). All 63 bytes differ, so swapped
    // channels, pixels or rows would show up.
    for (int i = 0; i < 7 * 3 * 3; ++i) image.rgb.push_back(static_cast<std::uint8_t>(i * 37));
    ASSERT_TRUE(writePng(path("a.png"), image));
    RgbImage back;
    ASSERT_TRUE(readPng(path("a.png"), back));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgb, image.rgb);
    EXPECT_TRUE(writePng(path("a.png"), image));  // replaces
    EXPECT_EQ(names(), std::vector<std::string>{"a.png"});

    EXPECT_FALSE(writePng(path("missing/b.png"), image));
    // One byte short of width * height * 3: 62 instead of 63.
    RgbImage broken = image;
    broken.rgb.pop_back();
    EXPECT_FALSE(writePng(path("c.png"), broken));
    EXPECT_EQ(names(), std::vector<std::string>{"a.png"});

    // Truncated and missing files are refused and leave the target alone.
    const auto size = fs::file_size(path("a.png"));
    fs::copy_file(path("a.png"), path("t.png"));
    fs::resize_file(path("t.png"), size / 2);
    // Filled beforehand, so that a failed read that touched its target would be noticed.
    RgbImage kept = image;
    EXPECT_FALSE(readPng(path("t.png"), kept));
    EXPECT_FALSE(readPng(path("none.png"), kept));
    EXPECT_EQ(kept.rgb, image.rgb);
}

// A picture with its text: both stored, or neither, with the failure's error number.
TEST_F(Files, PngWithTextIsStoredAsOne) {
    RgbImage image;
    image.width = 2;
    image.height = 2;
    image.rgb.assign(12, 200);
    ASSERT_EQ(storePngWithText(path("b.png"), image, path("b.txt"), "Zeile\n"), 0);
    RgbImage back;
    ASSERT_TRUE(readPng(path("b.png"), back));
    EXPECT_EQ(back.rgb, image.rgb);
    std::ifstream text(path("b.txt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(text), {}), "Zeile\n");

    EXPECT_EQ(storePngWithText(path("c.png"), image, path("missing/c.txt"), "x"), ENOENT);
    // A directory under the text's name makes storing the text fail even though its parent exists.
    fs::create_directory(path("d.txt"));
    EXPECT_EQ(storePngWithText(path("d.png"), image, path("d.txt"), "x"), EISDIR);
    RgbImage broken = image;
    broken.rgb.pop_back();
    EXPECT_EQ(storePngWithText(path("e.png"), broken, path("e.txt"), "x"), EINVAL);
    // Here d.txt is the directory made above. No c.png, d.png or e.png may remain from the failed
    // pairs.
    EXPECT_EQ(names(), (std::vector<std::string>{"b.png", "b.txt", "d.txt"}));
}

TEST_F(Files, ScreenshotNamesAreFreshAndNeverOverwrite) {
    EXPECT_EQ(freshScreenshotName(directory_.path().string(), "shot", ".png"), path("shot-001.png"));
    std::ofstream(path("shot-001.png")) << "not a png";
    std::ofstream(path("shot-002.txt")) << "text of another shot";
    // The extension works with or without its dot, and only files with that extension take a
    // number: shot-002.txt does not block shot-002.png.
    EXPECT_EQ(freshScreenshotName(directory_.path().string(), "shot", "png"), path("shot-002.png"));

    platform_test::HeadlessDevice d;
    writeText("Hallo \x84");
    // Number 1 has a PNG and number 2 a text file already: the console shot is number 3.
    EXPECT_EQ(saveScreenshot(*d, directory_.path().string(), "shot"), path("shot-003.png"));
    std::ifstream text(path("shot-003.txt"));
    std::string first;
    std::getline(text, first);
    // Byte 0x84 is ä in code page 437. The seven characters are padded with 73 spaces to the full
    // 80 columns.
    EXPECT_EQ(first, "Hallo ä" + std::string(73, ' '));
    std::ifstream original(path("shot-001.png"));
    std::string content;
    std::getline(original, content);
    EXPECT_EQ(content, "not a png");

    showGraphics();  // a picture needs only its PNG: number 2 is free for it
    EXPECT_EQ(saveScreenshot(*d, directory_.path().string(), "shot"), path("shot-002.png"));
    RgbImage image;
    ASSERT_TRUE(readPng(path("shot-002.png"), image));
    // Nothing was drawn and no background chosen, so the whole picture is expected in palette
    // entry 15.
    EXPECT_TRUE(isColour(image, 100, 100, kPalette[15]));
    // The graphics shot added only shot-002.png; shot-002.txt is still the file written by hand
    // above.
    EXPECT_EQ(names(), (std::vector<std::string>{"shot-001.png", "shot-002.png", "shot-002.txt", "shot-003.png",
                                                 "shot-003.txt"}));
    EXPECT_EQ(saveScreenshot(*d, path("missing"), "shot"), "");
}

}  // namespace
