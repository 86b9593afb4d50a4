#include "common/glyph_text.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/screen.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "testing/session.hpp"

namespace common {
namespace {

using fractal_testing::runWithDevice;

// The pixels of a rectangle, as a string of colour digits, for comparisons.
std::string cells(const fractal_testing::Session& s, int x, int y, int w, int h) {
    std::string out;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) out.push_back(static_cast<char>('a' + s.pixel(i, j)));
    return out;
}

// A picture text that skipped the conversion fails the test of the run that
// draws it, although it goes to the screen one character at a time.
TEST(GlyphText, AnUnconvertedTextFailsTheRunThatDrawsIt) {
    EXPECT_NONFATAL_FAILURE(runWithDevice([] {
                                startGraphics();
                                GlyphTable table;
                                drawGlyphText(platform::screenBytes("Gr\xC3\xB6\xC3\x9F"
                                                                    "e 1.5"),
                                              8, 8, 1, table);
                            }),
                            "without conversion to code page 437");
    const auto converted = runWithDevice([] {
        startGraphics();
        GlyphTable table;
        drawGlyphText(platform::toCp437("Größe 1.5"), 8, 8, 1, table);
    });
    EXPECT_TRUE(converted.device->unconvertedTexts.empty());
}

TEST(GlyphTable, ShapesFollowTheTableAndTheColour) {
    GlyphTable table;
    fillGlyphTable(6, table);
    // Digit 1, row 6: FC = columns 0..5.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(table.at('1', 6, c), c < 6 ? 6 : 0) << c;
    // Code 64 is the two-pixel bar in columns 3 and 4, rows 0..6.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(table.at(64, r, c), (r < 7 && (c == 3 || c == 4)) ? 6 : 0);
    // Comma and semicolon have descenders in row 7; the others not.
    EXPECT_EQ(glyphShape(',')[7], 0x60);
    EXPECT_EQ(glyphShape(';')[7], 0x60);
    for (int code = 32; code <= 63; ++code) {
        if (code != ',' && code != ';') {
            EXPECT_EQ(glyphShape(code)[7], 0) << code;
        }
    }
    fillGlyphTable(0, table);
    for (const auto v : table.values) ASSERT_EQ(v, 0);
}

TEST(GlyphText, NumbersAreOpaqueCellsAndLettersTransparent) {
    auto s = runWithDevice([] {
        showGraphicsScreen();
        GlyphTable table;
        // 12 over 99.
        drawGlyphNumber(99, 2, 0, 100, 100, 4, table);
        drawGlyphNumber(12, 2, 0, 100, 100, 4, table);
        drawGlyphNumber(12, 2, 0, 100, 200, 4, table);
        // B over A: both stay.
        drawGlyphText("A", 300, 100, 2, table);
        drawGlyphText("B", 300, 100, 2, table);
        platform::setColour(2);
        platform::outTextXY(300, 200, "A");
        platform::outTextXY(300, 210, "B");
        // Width 3 of 3 over a filled band: three cells, 24 pixels.
        platform::setColour(5);
        for (int y = 300; y < 308; ++y) platform::line(100, y, 140, y);
        platform::setColour(9);
        drawGlyphNumber(3, 3, 0, 100, 300, 1, table);
        EXPECT_EQ(platform::colour(), 9);
        // Colour 0 erases digits drawn before.
        drawGlyphNumber(-4.5, 1, 1, 400, 300, 3, table);
        drawGlyphNumber(-4.5, 1, 1, 400, 300, 0, table);
    });
    EXPECT_EQ(cells(s, 100, 100, 16, 8), cells(s, 100, 200, 16, 8));
    EXPECT_GT(s.countPixels(4, 100, 100, 115, 107), 10);
    // Transparent font path: the union of A and B.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool a = s.pixel(300 + x, 200 + y) != 0, b = s.pixel(300 + x, 210 + y) != 0;
            EXPECT_EQ(s.pixel(300 + x, 100 + y) != 0, a || b) << x << "," << y;
        }
    EXPECT_EQ(s.countPixels(5, 100, 300, 123, 307), 0);
    EXPECT_EQ(s.countPixels(5, 124, 300, 140, 307), 17 * 8);
    EXPECT_EQ(s.countPixels(1, 100, 300, 115, 307), 0);  // two empty cells
    EXPECT_GT(s.countPixels(1, 116, 300, 123, 307), 10);
    EXPECT_EQ(s.countPixels(-1, 390, 290, 440, 320), 0);
}

TEST(GlyphText, StufeTakesLettersFromTheFontAndTheColonFromTheTable) {
    auto s = runWithDevice([] {
        showGraphicsScreen();
        platform::setBackgroundColour(3);
        platform::setColour(5);
        for (int y = 100; y < 108; ++y) platform::line(0, y, 100, y);
        GlyphTable table;
        drawGlyphText("Stufe:", 8, 100, 7, table);
        EXPECT_EQ(platform::backgroundColour(), 15);  // the affine form sets it
        EXPECT_EQ(platform::colour(), 5);
        platform::setColour(7);
        platform::outTextXY(8, 200, "Stufe");
    });
    // Letters: font pixels in colour 7 over the band, the band shows between them.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(s.pixel(8 + x, 100 + y), s.pixel(8 + x, 200 + y) ? 7 : 5) << x << "," << y;
    // The colon is an opaque cell at 8 + 5 * 8.
    EXPECT_EQ(s.countPixels(5, 48, 100, 55, 107), 0);
    EXPECT_EQ(s.countPixels(7, 48, 100, 55, 107), 8);
    EXPECT_EQ(s.pixel(56, 100), 5);
}

}  // namespace
}  // namespace common
