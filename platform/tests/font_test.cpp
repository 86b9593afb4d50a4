// The 8x8 font covers what the programs write.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/cp437.hpp"
#include "platform/font.hpp"

namespace {

using namespace platform;

bool blank(const Glyph8x8& glyph) {
    for (const auto row : glyph) {
        if (row != 0) return false;
    }
    return true;
}

TEST(Font, EveryNeededCharacterHasItsOwnVisibleGlyph) {
    std::string needed;
    for (int c = 33; c <= 126; ++c) needed += static_cast<char>(c);
    needed += toCp437("äöüÄÖÜßé²≈≤≥°π┌┐└┘│─├┤┬┴┼█");
    // The glyph of a code the font does not draw, for comparison.
    const Glyph8x8& missing = fontGlyph(0x01);
    std::map<Glyph8x8, unsigned char> seen;
    for (const char c : needed) {
        const auto code = static_cast<unsigned char>(c);
        const Glyph8x8& glyph = fontGlyph(code);
        EXPECT_FALSE(blank(glyph)) << static_cast<int>(code);
        EXPECT_NE(glyph, missing) << static_cast<int>(code);
        const auto [where, fresh] = seen.emplace(glyph, code);
        EXPECT_TRUE(fresh) << static_cast<int>(code) << " looks like " << static_cast<int>(where->second);
    }
    EXPECT_TRUE(blank(fontGlyph(' ')));
    EXPECT_TRUE(blank(fontGlyph(0)));
}

TEST(Font, BoxLinesReachTheCellEdges) {
    const Glyph8x8& horizontal = fontGlyph(0xC4);
    const Glyph8x8& vertical = fontGlyph(0xB3);
    const Glyph8x8& corner = fontGlyph(0xDA);  // ┌
    EXPECT_EQ(horizontal[3], 0xFF);
    for (const auto row : vertical) EXPECT_EQ(row, vertical[0]);
    EXPECT_EQ(corner[3] & 0x01, 0x01);  // joins the cell to the right
    EXPECT_EQ(corner[7], vertical[7]);  // and the cell below
    EXPECT_EQ(corner[0], 0);
}

}  // namespace
