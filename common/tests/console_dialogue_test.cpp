// The j/n question and the numbered menu that every program's dialogues use.
#include "common/console_dialogue.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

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
