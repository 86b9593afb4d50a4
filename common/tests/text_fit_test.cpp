// Texts fitted into the rows of the bottom band: long names shortened in
// the middle, rows broken between words, the rest cut at a word with "...".
#include "common/text_fit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace common {
namespace {

// Three columns go to the dots, and a third of the rest, rounded down, keeps the end: 24 columns
// leave 21, split into 14 and 7; 10 leave 7, split into 5 and 2. A name of exactly 24 characters
// stays whole.
TEST(TextFit, LongFileNamesKeepTheirStartAndEnd) {
    struct Case {
        std::string name;
        std::size_t columns;
        std::string shown;
    };
    const Case cases[] = {
        {"apf12dat", 24, "apf12dat"},
        {std::string(24, 'a'), 24, std::string(24, 'a')},
        {std::string(255, 'x') + "dat", 24, std::string(14, 'x') + "..." + std::string(4, 'x') + "dat"},
        {"abcdefghijklmnopqrstuvwxyz", 10, "abcde...yz"},
    };
    for (const Case& c : cases) {
        const std::string shown = shownFileName(c.name, c.columns);
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_LE(shown.size(), c.columns) << c.name;
    }
}

// The dots come off the width first, then the cut moves back to the end of a word. Of 20 columns
// 17 remain, which end inside "apfelpar", so only "Die Datei" stays. If leading blanks counted as
// a place to cut, the row of y would shrink to dots alone.
TEST(TextFit, TooLongRowsEndAfterAWordWithDots) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t columns;
        std::string fitted;
    };
    const Case cases[] = {
        {"fits", "Die Datei fehlt.", 16, "Die Datei fehlt."},
        {"cut after a word", "Die Datei apfelpar fehlt.", 20, "Die Datei..."},
        {"blanks before the cut dropped", "eins zwei   drei vier", 16, "eins zwei..."},
        {"one long word cut inside", std::string(30, 'x'), 10, "xxxxxxx..."},
        {"a leading blank is no word", "  " + std::string(30, 'y'), 10, "  yyyyy..."},
        {"no room but for dots", "abcdef", 2, ".."},
    };
    for (const Case& c : cases) {
        const std::string fitted = fitToColumns(c.text, c.columns);
        EXPECT_EQ(fitted, c.fitted) << c.what;
        EXPECT_LE(fitted.size(), c.columns) << c.what;
    }
}

// At width 9 the rest "drei vier fuenf" has 6 columns beside the dots, and these end inside
// "vier", so "drei..." is left. An overlong first word ends the wrapping at once, giving one row
// where two are allowed. Empty text gives one empty row, not an empty list.
TEST(TextFit, RowsBreakBetweenWordsAndTheLastIsFitted) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t columns, rows;
        std::vector<std::string> wrapped;
    };
    const Case cases[] = {
        {"one row", "kurz", 10, 2, {"kurz"}},
        {"two rows", "eins zwei drei", 9, 2, {"eins zwei", "drei"}},
        {"the last row cut", "eins zwei drei vier fuenf", 9, 2, {"eins zwei", "drei..."}},
        {"a first word too long for a row", std::string(12, 'z') + " a", 9, 2, {"zzzzzz..."}},
        {"empty", "", 9, 2, {""}},
        {"no rows asked for still gives one", "eins zwei", 5, 0, {"ei..."}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> wrapped = wrapToRows(c.text, c.columns, c.rows);
        EXPECT_EQ(wrapped, c.wrapped) << c.what;
        for (const std::string& row : wrapped) EXPECT_LE(row.size(), c.columns) << c.what;
    }
}

}  // namespace
}  // namespace common
