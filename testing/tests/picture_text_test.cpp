// The reading of picture texts: a text is found only where and in the colour
// it is drawn, letters may sit on a picture unless a cleared cell is asked
// for, and a row reads back as the characters drawn.
#include "testing/picture_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "common/glyph_text.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"

namespace {

using fractal_testing::AroundLetters;
using fractal_testing::pictureText;
using fractal_testing::runWithDevice;
using fractal_testing::Session;
using fractal_testing::showsPictureText;

constexpr int kX = 80;
constexpr int kY = 40;

// "Stufe: 12?" in colour 7 at (kX, kY), drawn as the programs draw it; with
// `axis`, a line in colour 2 first runs through the row (under the letters,
// crossed by the opaque digit cells).
Session drawnText(bool axis) {
    return runWithDevice([axis] {
        platform::showGraphics();
        if (axis)
            for (int x = 0; x < 640; ++x) platform::putPixel(x, kY + 7, 2);
        common::GlyphTable table;
        common::drawGlyphText(platform::toCp437("Stufe: 12?"), kX, kY, 7, table, common::GlyphBackground::keep);
    });
}

TEST(PictureText, FoundOnlyWhereAndInTheColourItIsDrawn) {
    const Session s = drawnText(false);
    EXPECT_TRUE(showsPictureText(s, "Stufe: 12?", kX, kY, 7));
    EXPECT_TRUE(showsPictureText(s, "Stufe: 12?", kX, kY, 7, AroundLetters::cleared));
    EXPECT_TRUE(showsPictureText(s, "12", kX + 7 * 8, kY, 7));
    struct Miss {
        const char* text;
        int x, y, colour;
    };
    for (const Miss m : {Miss{"Stufe: 12?", kX + 1, kY, 7}, Miss{"Stufe: 12?", kX, kY - 1, 7},
                         Miss{"Stufe: 12?", kX, kY, 4}, Miss{"Stufe: 13?", kX, kY, 7}, Miss{"Stufe: 12!", kX, kY, 7},
                         Miss{"Stuff", kX, kY, 7}, Miss{"Stufe: 12?x", kX, kY, 7}}) {
        const ::testing::AssertionResult found = showsPictureText(s, m.text, m.x, m.y, m.colour);
        EXPECT_FALSE(found) << m.text << " at (" << m.x << ", " << m.y << ") in " << m.colour;
    }
    const std::string message = showsPictureText(s, "Stufe: 13?", kX, kY, 7).message();
    EXPECT_NE(message.find("the row reads \"Stufe: 12?\""), std::string::npos) << message;
}

TEST(PictureText, LettersMaySitOnThePictureUnlessACleanCellIsAsked) {
    const Session s = drawnText(true);
    EXPECT_TRUE(showsPictureText(s, "Stufe: 12?", kX, kY, 7));
    EXPECT_TRUE(showsPictureText(s, ": 12?", kX + 5 * 8, kY, 7, AroundLetters::cleared));
    EXPECT_FALSE(showsPictureText(s, "Stufe", kX, kY, 7, AroundLetters::cleared));
    EXPECT_EQ(pictureText(s, kX, kY, 10, 7), "#####: 12?");
}

TEST(PictureText, ARowReadsBackAsItsCharacters) {
    const Session s = drawnText(false);
    EXPECT_EQ(pictureText(s, kX, kY, 14, 7), "Stufe: 12?");
    EXPECT_EQ(pictureText(s, kX, kY, 3, 7), "Stu");
    EXPECT_EQ(pictureText(s, kX, kY, 10, 4), "###### ###");  // a blank is blank in any colour
    EXPECT_EQ(pictureText(s, kX + 4, kY, 3, 7), "###");
    const Session umlaut = runWithDevice([] {
        platform::showGraphics();
        common::GlyphTable table;
        common::drawGlyphText(platform::toCp437("Größe ≈ 0,5"), 0, 0, 14, table, common::GlyphBackground::keep);
    });
    EXPECT_EQ(pictureText(umlaut, 0, 0, 11, 14), "Größe ≈ 0,5");
    EXPECT_TRUE(showsPictureText(umlaut, "Größe ≈ 0,5", 0, 0, 14, AroundLetters::cleared));
}

}  // namespace
