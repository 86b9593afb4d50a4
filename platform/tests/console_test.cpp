// The text console: writing, wrapping, scrolling and the cursor.
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.hpp"
#include "platform/console.hpp"

namespace {

using namespace platform;

// Positions count from 1, so column n is at index n - 1 of the result. Blanks are kept, which
// makes every row 80 characters long.
std::string rowText(const Device& d, int row) {
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) text += static_cast<char>(d.text.at(column, row));
    return text;
}

// Every row starts with a letter naming it: 'A' for row 1 ... 'Y' for row 25.
void fillRows() {
    for (int row = 1; row <= kTextRows; ++row) {
        setCursor(1, row);
        writeChar(static_cast<char>('A' + row - 1));
    }
}

TEST(Console, StartsBlankAndWritingPastColumn80WrapsToTheNextRow) {
    platform_test::HeadlessDevice d;
    EXPECT_EQ(rowText(*d, 1), std::string(80, ' '));
    // "a" and "b" fill columns 79 and 80, "c" opens row 2, and the cursor rests behind it.
    setCursor(79, 1);
    writeText("abc");
    EXPECT_EQ(d->text.at(79, 1), 'a');
    EXPECT_EQ(d->text.at(80, 1), 'b');
    EXPECT_EQ(d->text.at(1, 2), 'c');
    EXPECT_EQ(cursorColumn(), 2);
    EXPECT_EQ(cursorRow(), 2);
}

TEST(Console, AWrapOnTheLastRowScrollsAtOnce) {
    platform_test::HeadlessDevice d;
    fillRows();
    setCursor(80, 25);
    writeChar('x');
    // Filling column 80 already scrolls, without waiting for another character: row 2's letter is
    // now on row 1, and the "x" moved up with its row.
    EXPECT_EQ(d->text.at(1, 1), 'B');
    EXPECT_EQ(d->text.at(1, 24), 'Y');
    EXPECT_EQ(d->text.at(80, 24), 'x');
    EXPECT_EQ(rowText(*d, 25), std::string(80, ' '));
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(cursorRow(), 25);
}

TEST(Console, LineEndMovesToTheNextRowAndScrollsOnlyOnTheLastRow) {
    platform_test::HeadlessDevice d;
    fillRows();
    setCursor(40, 3);
    lineEnd();
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(cursorRow(), 4);
    // The "A" still on top shows that the first line end did not scroll.
    EXPECT_EQ(d->text.at(1, 1), 'A');
    setCursor(40, 25);
    lineEnd();
    EXPECT_EQ(cursorRow(), 25);
    EXPECT_EQ(d->text.at(1, 1), 'B');
    EXPECT_EQ(d->text.at(1, 24), 'Y');
}

TEST(Console, CursorIsClampedAndClearBlanksEverything) {
    platform_test::HeadlessDevice d;
    // One coordinate too low and one too high; the next call swaps the sides, so all four limits
    // are met.
    setCursor(0, 99);
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(cursorRow(), 25);
    setCursor(200, -5);
    EXPECT_EQ(cursorColumn(), 80);
    EXPECT_EQ(cursorRow(), 1);
    // Leaves the cursor on row 25, so the final checks prove that clearing moves it home.
    fillRows();
    clearText();
    for (int row = 1; row <= kTextRows; ++row) EXPECT_EQ(rowText(*d, row), std::string(80, ' '));
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(cursorRow(), 1);
}

TEST(Console, NumbersAreWrittenAtTheCursorAndControlBytesAreCharacters) {
    platform_test::HeadlessDevice d;
    setCursor(10, 5);
    writeInt(-42, 5);
    writeReal(-1.25, 6, 4);
    writeReal(1.0, 9, -1);
    writeText(std::string("\r\n", 2));
    // From column 10: "  -42" takes 5, "-1.2500" takes 7 although the width is 6, " 1.00E+00"
    // takes 9 and the two control bytes take 2. That makes 23 characters, so the cursor ends in
    // column 33.
    EXPECT_EQ(rowText(*d, 5).substr(9, 23), "  -42-1.2500 1.00E+00\r\n");
    EXPECT_EQ(cursorColumn(), 33);
    EXPECT_EQ(cursorRow(), 5);
}

}  // namespace
