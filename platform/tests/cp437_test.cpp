// Code page 437 conversions.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.hpp"

namespace {

using namespace platform;
using namespace platform::literals;

TEST(Cp437, GermanLettersSignsAndBoxCharactersHaveTheirBytes) {
    EXPECT_EQ(toCp437("äöüÄÖÜß"), "\x84\x94\x81\x8E\x99\x9A\xE1");
    EXPECT_EQ(toCp437("²≤≈°≥π"), "\xFD\xF3\xF7\xF8\xF2\xE3");
    EXPECT_EQ(toCp437("┌┐└┘│─"), "\xDA\xBF\xC0\xD9\xB3\xC4");
    EXPECT_EQ("Verkürzungsfaktor"_cp, "Verk\x81rzungsfaktor");
    // Control characters pass through unchanged. The expected literal is split because the "e"
    // would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(toCp437(" Größe \r\b\x1b"),
              " Gr\x94\xE1"
              "e \r\b\x1b");
    EXPECT_EQ(fromCp437("\x84\x94\x81\x8E\x99\x9A\xE1\xFD\xF3\xF7\xF8"), "äöüÄÖÜß²≤≈°");
}

TEST(Cp437, EveryByteSurvivesTheRoundTrip) {
    // Covers control bytes as well, so no two bytes may share a code point; otherwise one of them
    // could not come back.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(toCp437(fromCp437(one)), one) << byte;
        EXPECT_EQ(cp437FromCodePoint(codePointFromCp437(static_cast<unsigned char>(byte))), byte);
    }
    EXPECT_EQ(codePointFromCp437(0x41), U'A');
    // The no-break space must stay distinct from the ordinary space, or 0xFF would return as 0x20.
    EXPECT_EQ(codePointFromCp437(0xFF), U'\u00A0');
}

TEST(Cp437, UnmappableAndInvalidInputBecomesQuestionMarks) {
    // A valid but unmappable character gives one mark, not one per byte: the euro sign takes three
    // bytes in UTF-8.
    EXPECT_EQ(toCp437("€ 日本"), "? ??");
    EXPECT_EQ(cp437FromCodePoint(U'\u20AC'), -1);
    EXPECT_EQ(toCp437("a\xff"
                      "b"),
              "a?b");
    EXPECT_EQ(toCp437("\xc3"), "?");                 // truncated
    EXPECT_EQ(toCp437("\xc3("), "?(");               // bad continuation is kept
    // Malformed sequences from here to the code point limit give one mark per byte, whereas a
    // truncated box character gives a single one.
    EXPECT_EQ(toCp437("\xc0\xaf"), "??");            // overlong
    EXPECT_EQ(toCp437("\xe0\x80\x80"), "???");       // overlong, three bytes
    EXPECT_EQ(toCp437("\xed\xa0\x80"), "???");       // surrogate
    EXPECT_EQ(toCp437("\xf4\x90\x80\x80"), "????");  // beyond U+10FFFF
    EXPECT_EQ(toCp437("\xe2\x94"), "?");             // truncated box character
    // Shares its byte with "ß", so converting back yields "ß" and not the Greek letter.
    EXPECT_EQ(toCp437("β"), "\xE1");                 // look-alike
}

}  // namespace
