/*
 * Feeds scripted keys to the numeric and text entry fields inside a simulated session, then checks
 * the value left in the caller's variable, the console row on screen and whether the keys ran out.
 * Small runners prepare a row of marker characters, call one field and hand back value and session
 * together; the table-driven tests repeat this over many entries. The last test calls the number
 * parsers directly, without a session, and fixes the syntax and size limits that the field tests
 * rely on.
 */
#include "common/input_fields.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console.hpp"
#include "testing/session.hpp"

namespace common {
namespace {

using fractal_testing::runWithDevice;

// Runs one real field at (1, 5) over a row of '#' and returns the value.
struct RealFieldRun {
    double value;
    fractal_testing::Session session;
};

// The field writes through a reference to the local value, so the result is meaningful even when
// the keys run out before the field returns: it is what the field had stored by then.
RealFieldRun runRealField(double start, int width, int decimals, std::string_view keys) {
    double value = start;
    auto session = runWithDevice(
        [&] {
            platform::setCursor(1, 5);
            // The ten marks fill columns 1 to 10, so a mark that survives proves the field left
            // that column alone.
            platform::writeText("##########");
            readRealField(1, 5, width, decimals, value);
        },
        keys);
    return {value, std::move(session)};
}

TEST(RealField, EnterKeepsTheShownValue) {
    auto run = runRealField(1.0, 6, 4, "\r");
    EXPECT_EQ(run.value, 1.0);
    EXPECT_EQ(run.session.textRow(5), "1.0000####");
    EXPECT_FALSE(run.session.exhausted);
}

TEST(RealField, UnparsableEntryBecomesZeroAndIsAskedAgain) {
    auto again = runRealField(1.0, 6, 4, "x\r");
    // The failed entry stores 0 and shows it as the new default. With no key left the field is
    // still waiting, which the session reports as exhausted; the second Enter in the next run
    // accepts that 0.
    EXPECT_TRUE(again.session.exhausted);  // waiting for the next entry
    EXPECT_EQ(again.value, 0.0);
    EXPECT_EQ(again.session.textRow(5), "0.0000####");

    auto kept = runRealField(1.0, 6, 4, "x\r\r");
    EXPECT_FALSE(kept.session.exhausted);
    EXPECT_EQ(kept.value, 0.0);
}

TEST(RealField, FirstKeyAndRestOfLineMakeTheEntry) {
    auto run = runRealField(1.0, 6, 4, "2.5\r");
    EXPECT_EQ(run.value, 2.5);
    EXPECT_EQ(run.session.textRow(5), "2.5000####");
    // The second point makes the first entry unparsable, so the field asks again and takes 2.5
    // from the remaining keys.
    auto retry = runRealField(1.0, 6, 4, "1.2.\r2.5\r");
    EXPECT_EQ(retry.value, 2.5);
    auto scientific = runRealField(0, 12, -1, "-1.5e-3\r");
    EXPECT_EQ(scientific.value, -1.5e-3);
}

TEST(RealField, NewKeyWipesAsManyColumnsAsTheShownText) {
    // -1.2500 is seven characters in a field of width 6: seven columns go.
    auto run = runRealField(-1.25, 6, 4, "3\r");
    EXPECT_EQ(run.value, 3.0);
    // Seven columns are wiped and 3.0000 fills six of them, which leaves one blank and three of
    // the ten marks.
    EXPECT_EQ(run.session.textRow(5), "3.0000 ###");
    // At the end the typed text is wiped before the value is written.
    auto longEntry = runRealField(0, 6, 4, "000000003\r");
    // Nine typed characters are wiped and six are written back, so three blanks and one mark
    // remain.
    EXPECT_EQ(longEntry.session.textRow(5), "3.0000   #");
}

struct IntFieldRun {
    std::int16_t value;
    fractal_testing::Session session;
};

// The field starts at column 3 and the marks cover columns 3 to 10, so expected rows begin with
// two untouched blanks.
IntFieldRun runIntField(std::int16_t start, int width, std::string_view keys) {
    std::int16_t value = start;
    auto session = runWithDevice(
        [&] {
            platform::setCursor(3, 7);
            platform::writeText("########");
            readIntField(3, 7, width, value);
        },
        keys);
    return {value, std::move(session)};
}

TEST(IntField, ShowsKeepsAndWipesExactlyTheWidth) {
    auto kept = runIntField(12, 1, "\r");
    EXPECT_EQ(kept.value, 12);
    // The width is a minimum: 12 in a field of width 1 still shows both digits and covers two
    // marks.
    EXPECT_EQ(kept.session.textRow(7), "  12######");
    // A new key wipes one column only: the old second digit stays visible
    // while the entry is typed, and goes when the value is shown.
    auto typing = runIntField(12, 1, "5");
    EXPECT_EQ(typing.session.textRow(7), "  52######");
    auto typed = runIntField(12, 1, "5\r");
    EXPECT_EQ(typed.value, 5);
    EXPECT_EQ(typed.session.textRow(7), "  5 ######");
    auto wide = runIntField(7, 4, "-3\r");
    EXPECT_EQ(wide.value, -3);
    // A value shorter than the width is right-aligned: -3 in width 4 gets two blanks in front,
    // after the two blank columns left of the field.
    EXPECT_EQ(wide.session.textRow(7), "    -3####");
}

TEST(IntField, BadOrOversizedEntriesAreAskedAgain) {
    // 70000 does not fit 16 bits and counts as a failed entry, so the following Enter accepts the
    // 0 put in its place. A blank inside a number fails too, while -32768, the lowest value, is
    // taken.
    const std::vector<std::pair<std::string, std::int16_t>> cases = {
        {"abc\r7\r", 7}, {"70000\r\r", 0}, {"$1F\r", 31}, {"-32768\r", -32768}, {"1 2\r9\r", 9},
    };
    for (const auto& [keys, expected] : cases) {
        auto run = runIntField(4, 2, keys);
        EXPECT_EQ(run.value, expected) << keys;
        EXPECT_FALSE(run.session.exhausted) << keys;
    }
}

// After every entry (accepted, failed to parse, or refused by the caller's
// range loop) the row shows exactly the value held: every column the typed
// text used is wiped before the value is shown.
TEST(NumberFields, TheRowShowsExactlyTheValueHeld) {
    struct Case {
        const char* name;
        bool integer;  // readIntField, else readRealField with 2 decimals
        int width;
        double start;
        std::string_view keys;
        double value;
        const char* row;  // row 5 from column 1; the field is at column 9 after " links ="
    };
    const std::vector<Case> cases = {
        {"real beyond the stored reals", false, 4, 0.5, "-1e39\r\r", 0, " links = 0.00"},
        {"real that does not parse, then Enter", false, 4, 0.5, "abcdefgh\r\r", 0, " links = 0.00"},
        {"real longer than the field", false, 4, 0.5, "0.2500000\r", 0.25, " links = 0.25"},
        {"real refused, then typed again", false, 4, 0.5, "7.123456\r0.3\r", 0.3, " links = 0.30"},
        {"integer with a leading blank", true, 1, 2, " 3\r", 3, " links = 3"},
        {"integer in hexadecimal", true, 1, 2, "$3\r", 3, " links = 3"},
        {"integer of two digits in width 1", true, 1, 12, "4\r", 4, " links = 4"},
        {"integer that does not parse, then Enter", true, 1, 5, "12x\r\r", 0, " links = 0"},
        {"integer refused, then typed again", true, 1, 5, "  9999\r3\r", 3, " links = 3"},
        {"integer longer than the field", true, 2, 5, "0000000012\r", 12, " links = 12"},
    };
    for (const Case& c : cases) {
        double value = c.start;
        auto s = runWithDevice(
            [&] {
                platform::setCursor(1, 5);
                // This label fills columns 1 to 9, so the field at column 10 follows it directly.
                platform::writeText(" links = ");
                // The range loop of the dialogues: values above 5 are asked again.
                if (c.integer) {
                    auto v = static_cast<std::int16_t>(c.start);
                    // The exception for 12 lets the case with the ten-character entry 0000000012
                    // end; without it the loop would ask again and run out of keys.
                    do readIntField(10, 5, c.width, v);
                    while (v > 5 && v != 12);
                    value = v;
                } else {
                    // A refused value stays in the variable and is the default of the next round:
                    // 7.123456 is above 5, so the field opens again with it and 0.3 replaces it.
                    do readRealField(10, 5, c.width, 2, value);
                    while (value > 5);
                }
            },
            c.keys);
        EXPECT_FALSE(s.exhausted) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        // Expected rows carry no trailing blanks, so any typed character left behind the value
        // would lengthen the row and fail the comparison.
        EXPECT_EQ(s.textRow(5), c.row) << c.name;
    }
}

TEST(TextField, EnterKeepsAndATypedLineReplaces) {
    std::string kept = "Farn";
    auto keep = runWithDevice([&] { readTextField(2, 3, kept); }, "\r");
    EXPECT_EQ(kept, "Farn");
    EXPECT_EQ(keep.textRow(3), " Farn");

    std::string replaced = "Farnkraut";
    auto replace = runWithDevice([&] { readTextField(2, 3, replaced); }, "Ei\r");
    EXPECT_EQ(replaced, "Ei");
    // The new text is shorter than the old one, so this also proves that the rest of the old text
    // is gone from the screen.
    EXPECT_EQ(replace.textRow(3), " Ei");
}

struct AtCursorCase {
    const char* name;
    int column, row;
    bool top;
    std::string_view keys;
    double value;
    std::vector<std::pair<int, std::string>> rows;  // console row and its text
};

TEST(RealAtCursor, RepeatsUntilParsedAndMovesToTheTopRow) {
    // With the top form, a start on row 8 ends with the number in row 1 at the same column and row
    // 8 empty, while a start on row 3 stays there. The typed text remains as it is, unlike in the
    // fields, which rewrite the value in their own format.
    const std::vector<AtCursorCase> cases = {
        {"top form below row 4", 10, 8, true, "abc\r1.5\r", 1.5, {{1, "         1.5"}, {8, ""}}},
        {"ordinary form", 10, 8, false, "-2\r", -2, {{8, "         -2"}}},
        {"top form on row 3", 4, 3, true, "0.25\r", 0.25, {{3, "   0.25"}}},
        {"a shorter number over a failed line", 10, 8, false, "abcdef\r2\r", 2, {{8, "         2"}}},
        {"a decimal comma, left as typed", 10, 8, false, "0,25\r", 0.25, {{8, "         0,25"}}},
    };
    for (const auto& c : cases) {
        // No case expects 9, so a call that never stored a result would be noticed.
        double value = 9;
        auto s = runWithDevice(
            [&] {
                platform::setCursor(c.column, c.row);
                readRealAtCursor(value, c.top);
            },
            c.keys);
        EXPECT_EQ(value, c.value) << c.name;
        for (const auto& [row, text] : c.rows) EXPECT_EQ(s.textRow(row), text) << c.name << ", row " << row;
    }
}

TEST(NumberSyntax, RealsAndIntegers) {
    // Leading blanks are accepted and trailing ones are not, and a decimal separator needs a digit
    // on both sides. 1e39 is well formed but refused for its size.
    const std::vector<std::pair<std::string, std::optional<double>>> reals = {
        {"2.5", 2.5},
        {"  -0.125", -0.125},
        {"+3", 3.0},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"7", 7.0},
        {".5", std::nullopt},
        {"2.", std::nullopt},
        {"", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"--1", std::nullopt},
        {"1e39", std::nullopt},
        {"x", std::nullopt},
        // The decimal comma stands for the point, and only for it.
        {"1,5", 1.5},
        {"  -0,125", -0.125},
        {"1,5E-2", 0.015},
        {",5", std::nullopt},
        {"2,", std::nullopt},
        {"1,5,0", std::nullopt},
        {"1.5,0", std::nullopt},
        {"1,000.5", std::nullopt},
        {"1e3,5", std::nullopt},
    };
    for (const auto& [text, expected] : reals) EXPECT_EQ(parseReal(text), expected) << '"' << text << '"';

    // Hexadecimal follows the same signed range as decimal: $7FFF is 32767, and $8000 is refused
    // rather than wrapped to -32768.
    const std::vector<std::pair<std::string, std::optional<std::int16_t>>> ints = {
        {"12", 12},
        {" -7", -7},
        {"+5", 5},
        {"$ff", 255},
        {"$7FFF", 32767},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"$8000", std::nullopt},
        {"1.0", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"12 ", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : ints) EXPECT_EQ(parseInt16(text), expected) << '"' << text << '"';

    // Numbers refused only for their size, for the fields that say so.
    for (const char* text : {"1e39", "-2e38", "1,7e39", "  99999e99"}) EXPECT_TRUE(isRealTooLarge(text)) << text;
    for (const char* text : {"1e38", "x", "1e", "1,5,0", ""}) EXPECT_FALSE(isRealTooLarge(text)) << text;
    for (const char* text : {"32768", "99999999999", "$8000", " +40000"}) EXPECT_TRUE(isIntegerTooLarge(text)) << text;
    // For integers only the upper side counts: -40000 is out of range, yet it is not reported as
    // too large.
    for (const char* text : {"32767", "-40000", "1.0", "x", ""}) EXPECT_FALSE(isIntegerTooLarge(text)) << text;
}

}  // namespace
}  // namespace common
