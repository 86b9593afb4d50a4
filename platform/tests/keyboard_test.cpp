// Key reads and the echoed line read.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "headless_fixture.hpp"
#include "platform/console.hpp"
#include "platform/keyboard.hpp"
#include "platform/run.hpp"

namespace {

using namespace platform;

// Feeds scripted keys to the read functions and checks both the returned value and what the
// console shows. The script handed to HeadlessDevice is consumed in order across successive reads,
// so one script can serve several calls. The cells helper reads back the echo, using columns and
// rows that count from 1.
std::string cells(const Device& d, int column, int row, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(d.text.at(column + i, row));
    return text;
}

TEST(Keyboard, ReadKeyTakesScriptKeysInOrderWithoutEcho) {
    platform_test::HeadlessDevice d("xy");
    EXPECT_TRUE(keyWaiting());
    EXPECT_EQ(readKey(), 'x');
    EXPECT_EQ(readKey(), 'y');
    EXPECT_EQ(cells(*d, 1, 1, 2), "  ");
    // Merely asking whether a key waits throws as well; otherwise a polling loop would spin
    // forever once the script is empty.
    EXPECT_THROW(keyWaiting(), ScriptExhausted);
    EXPECT_THROW(readKey(), ScriptExhausted);
}

TEST(Keyboard, ReadLineEchoesAndEditsAtTheCursor) {
    platform_test::HeadlessDevice d("ab\bc\x1b\t\x7fz\r");
    setCursor(5, 3);
    EXPECT_EQ(readLine(), "ac\x7fz");  // Escape and Tab ignored; 127 is a printable cell
    EXPECT_EQ(cells(*d, 5, 3, 5), "ac\x7fz ");
    EXPECT_EQ(cursorColumn(), 1);
    EXPECT_EQ(cursorRow(), 4);
    EXPECT_FALSE(d->lineEdit.active);
}

TEST(Keyboard, BackspaceStopsAtTheStartOfTheLineAndCrossesWrappedRows) {
    // The first two backspaces meet an empty line and do nothing. Then a, b and c land on (79, 1),
    // (80, 1) and (1, 2), and the last two backspaces erase c and b across the row break.
    platform_test::HeadlessDevice d("\b\babc\b\b\r");
    setCursor(79, 1);
    EXPECT_EQ(readLine(), "a");
    EXPECT_EQ(cells(*d, 79, 1, 2), "a ");
    EXPECT_EQ(d->text.at(1, 2), ' ');
    EXPECT_EQ(cursorRow(), 2);  // Enter from (80, 1)
}

TEST(Keyboard, ReadLineKeepsAtMostMaxLengthCharacters) {
    // The first read drops 45 of the 300 characters. The second, limited to 3, keeps abc and
    // ignores def; the backspace then makes room for the 9.
    platform_test::HeadlessDevice d(std::string(300, 'q') + "\r" + "abcdef\b9\r");
    EXPECT_EQ(readLine(), std::string(255, 'q'));
    EXPECT_EQ(cursorRow(), 5);  // 255 characters fill rows 1..4, Enter goes to row 5
    EXPECT_EQ(readLine(3), "ab9");
    EXPECT_EQ(cells(*d, 1, 5, 4), "ab9 ");
}

TEST(Keyboard, EnterOnTheLastRowScrolls) {
    platform_test::HeadlessDevice d("hi\r");
    setCursor(1, 25);
    EXPECT_EQ(readLine(), "hi");
    EXPECT_EQ(cells(*d, 1, 24, 2), "hi");
    EXPECT_EQ(cursorRow(), 25);
}

TEST(Keyboard, TheLineBeingReadIsVisibleInTheDeviceState) {
    const HeadlessResult run = runHeadless(
        [] {
            readLine();
            return 0;
        },
        "12\b3");
    // The script has no Enter, so the run ends inside readLine, and the device kept in the result
    // still holds the unfinished line.
    EXPECT_TRUE(run.exhausted);
    EXPECT_TRUE(run.device->lineEdit.active);
    EXPECT_EQ(run.device->lineEdit.text, "13");
}

TEST(Keyboard, ReadIntegerLineAcceptsOnlyA32BitDecimal) {
    const struct {
        const char* line;
        std::optional<long> value;
    } cases[] = {
        {" 42 ", 42},
        {"-17", -17},
        {"+5", 5},
        {"2147483647", 2147483647L},
        {"-2147483648", -2147483648L},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$1F", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new device per case gives each line its own script and an untouched console.
        platform_test::HeadlessDevice d(std::string(c.line) + "\r");
        EXPECT_EQ(readIntegerLine(), c.value) << '"' << c.line << '"';
    }
}

}  // namespace
