// The j/n question and the numbered menu that every program's dialogues use.
#include "common/console_dialogue.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbered_menu.hpp"
#include "platform/console.hpp"
#include "testing/session.hpp"

namespace common {
namespace {

using fractal_testing::runWithDevice;

TEST(AnsweredYes, OnlyLowerCaseJAndNAnswer) {
    struct Case {
        std::string_view keys;
        bool yes;
    };
    for (const Case& c : {Case{"j", true}, Case{"n", false}, Case{"JNyx\rj", true}, Case{"J N\x1bn", false}}) {
        bool yes = !c.yes;
        const auto session = runWithDevice([&] { yes = answeredYes(" akzeptabel (j/n)?"); }, c.keys);
        EXPECT_FALSE(session.exhausted) << c.keys;  // the last key answered, none before it
        EXPECT_EQ(yes, c.yes) << c.keys;
        EXPECT_EQ(session.textRow(1), " akzeptabel (j/n)?");
        EXPECT_EQ(session.device->text.cursorRow, 2);
    }
    // Keys other than j and n are not taken as an answer.
    EXPECT_TRUE(runWithDevice([] { (void)answeredYes("?"); }, "JNy").exhausted);
}

// Lines longer than the row break before a blank, from wherever the cursor
// stands; a row filled to column 80 moves the cursor on as before.
TEST(WriteLine, BreaksLongLinesBetweenWords) {
    const std::string sixty(60, 'a');
    const std::string upToNur(59, 'a');  // " nur" ends in column 80
    struct Case {
        const char* name;
        int startColumn;
        std::string text;
        std::vector<std::string> rows;  // rows 1.. as shown
        int cursorRow;
    };
    const Case cases[] = {
        {"fits", 1, " kurz und gut", {" kurz und gut", ""}, 2},
        {"broken before a word",
         1,
         " " + upToNur + " Dateisystem ist nur lesbar",
         {" " + upToNur + " Dateisystem ist nur", " lesbar"},
         3},
        {"exactly 80 columns",
         1,
         " " + sixty + " " + std::string(18, 'b'),
         {" " + sixty + " " + std::string(18, 'b'), ""},
         3},
        {"from column 71", 71, " ist nur lesbar", {std::string(70, ' ') + " ist nur", " lesbar"}, 3},
        {"a word longer than the row",
         1,
         " " + std::string(85, 'c') + " d",
         {" " + std::string(79, 'c'), std::string(6, 'c') + " d"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto session = runWithDevice([&] {
            platform::setCursor(c.startColumn, 1);
            writeLine(c.text);
        });
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(session.textRow(static_cast<int>(r) + 1), c.rows[r]) << "row " << r + 1;
        EXPECT_EQ(session.device->text.cursorRow, c.cursorRow);
        EXPECT_EQ(session.device->text.cursorColumn, 1);
    }
}

TEST(NumberedMenu, ListsTheLinesAndAsksUntilTheChoiceIsInRange) {
    const std::array<std::string, 2> lines = {" Eins ... 1", " Zwei ... 2"};
    struct Case {
        std::string_view keys;
        bool answered;
        int value;
    };
    for (const Case& c : {Case{"\r", true, 1}, Case{"2\r", true, 2}, Case{"3\r", false, 3}, Case{"0\r2\r", true, 2},
                          Case{"x\r", false, 0}}) {
        std::int16_t value = 1;
        const auto session = runWithDevice(
            [&] {
                platform::writeText("alt");
                runNumberedMenu(lines, " Nummer = ", value, 1, 2);
                platform::writeText("#");
            },
            c.keys);
        EXPECT_EQ(session.exhausted, !c.answered) << c.keys;
        EXPECT_EQ(value, c.value) << c.keys;
        EXPECT_EQ(session.textRow(1), "");  // cleared, so "alt" is gone
        EXPECT_EQ(session.textRow(2), " Eins ... 1");
        EXPECT_EQ(session.textRow(3), " Zwei ... 2");
        EXPECT_EQ(session.textRow(4), "");
        EXPECT_EQ(session.textRow(5), " Nummer = " + std::to_string(c.value));
        if (c.answered) {
            EXPECT_EQ(session.textRow(7), "#") << c.keys;  // two line ends after the field
        }
    }
}

}  // namespace
}  // namespace common
