// Texts in the pictures, read back from the screen of a session. The
// programs draw digits and signs (codes 32..63) from their glyph table as
// opaque 8x8 cells (the glyph's pixels in the colour, the rest of the cell
// 0) and every other character from the graphics font, transparent (only
// the glyph's own pixels are drawn).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "testing/session.hpp"

namespace fractal_testing {

// What showsPictureText asks of the pixels of a letter's cell that are not
// the letter's own.
enum class AroundLetters {
    anything,  // not looked at: an axis or the picture may run through them
    cleared,   // 0, as on a cleared screen
};

// Whether the text (UTF-8) is drawn in the colour with its first cell at
// (x, y): each glyph-table cell pixel for pixel, of each letter its pixels
// in the colour, and the other pixels of the letters' cells as `around`
// says. On a mismatch the message names the first pixel and what the row
// reads.
::testing::AssertionResult showsPictureText(const Session& session, std::string_view utf8, int x, int y, int colour,
                                            AroundLetters around = AroundLetters::anything);

// The `cells` cells from (x, y) read back as UTF-8, trailing blanks
// removed. A cell with pixels neither 0 nor `colour`, or that shows no
// character on an otherwise cleared cell, reads as '#'.
std::string pictureText(const Session& session, int x, int y, int cells, int colour);

}  // namespace fractal_testing
