// The main menu and the questions before the pictures: the letters, the
// end of the program, the r and numits fields with their limits, the
// colour question and the retrieve/store dialogue of the gallery.
#include <gtest/gtest.h>

#include <string>

#include "escapetime_session.hpp"

namespace escapetime_test {
namespace {

int rowsContaining(const Session& s, const std::string& text) {
    int count = 0;
    for (int row = 1; row <= 25; ++row) count += s.textRow(row).find(text) != std::string::npos ? 1 : 0;
    return count;
}

TEST(EscapeTimeMenu, ListsItsLettersAndEndsAfterOneMoreKey) {
    const Session menu = runEscapeTime("");
    EXPECT_EQ(menu.textRow(1), "");
    EXPECT_EQ(menu.textRow(2), " Auswahlmenu:");
    EXPECT_EQ(menu.textRow(4), " Apfelmännchen ............. a");
    EXPECT_EQ(menu.textRow(8), " Schirmbildabruf ........... s");
    EXPECT_EQ(menu.textRow(10), " Programm-Ende: ............ e");
    EXPECT_EQ(menu.textRow(11), "");

    // Upper-case letters and other keys are ignored; e waits for one more key.
    const Session waiting = runEscapeTime("AEFx1\re");
    EXPECT_TRUE(waiting.exhausted);
    EXPECT_FALSE(waiting.graphicsShown());
    const Session ended = runEscapeTime("AEFx1\re ");
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);
}

TEST(EscapeTimeMenu, RadiusAndIterationFields) {
    EXPECT_EQ(runEscapeTime("a").textRow(12), " Wahl der Fluchtgrenze: r = 2.0");
    // Text that does not parse shows 0.0 and is asked again; Enter keeps the value.
    EXPECT_EQ(runEscapeTime("ax\r").textRow(12), " Wahl der Fluchtgrenze: r = 0.0");
    EXPECT_EQ(runEscapeTime("a\r").textRow(13), " Wahl der maximalen Iterations-Anzahl: numits = 100");

    const Session bigRadius = runEscapeTime("a2000000000\r");
    EXPECT_EQ(bigRadius.textRow(13), " Zu groß: r darf höchstens 1000000000 sein.");
    const Session radiusTaken = runEscapeTime("a2000000000\r3\r");
    EXPECT_EQ(radiusTaken.textRow(12), " Wahl der Fluchtgrenze: r = 3.0");
    EXPECT_EQ(radiusTaken.textRow(13), " Wahl der maximalen Iterations-Anzahl: numits = 100");
    // A decimal comma is the point; the value shows with a point.
    EXPECT_EQ(runEscapeTime("a2,5\r").textRow(12), " Wahl der Fluchtgrenze: r = 2.5");

    EXPECT_EQ(runEscapeTime("a\r32767\r").textRow(14), " Zu groß: numits darf höchstens 32766 sein.");
    const Session countTaken = runEscapeTime("a\r32767\r50\r");
    EXPECT_EQ(countTaken.textRow(13), " Wahl der maximalen Iterations-Anzahl: numits = 50");
    EXPECT_EQ(countTaken.textRow(14), " Fluchtzeitfarben ? (j/n) n");

    // Numbers beyond what the fields can hold get the same reasons, and the
    // value stays as it was; text that is no number is asked again silently.
    struct TooLarge {
        std::string keys;
        int fieldRow;
        std::string field, reason;
    };
    const TooLarge tooLarge[] = {
        {"a1e39\r", 12, " Wahl der Fluchtgrenze: r = 2.0", " Zu groß: r darf höchstens 1000000000 sein."},
        {"a-1e39\r", 12, " Wahl der Fluchtgrenze: r = 2.0", " Zu groß: r darf höchstens 1000000000 sein."},
        {"a\r32768\r", 13, " Wahl der maximalen Iterations-Anzahl: numits = 100",
         " Zu groß: numits darf höchstens 32766 sein."},
        {"a\r99999999\r", 13, " Wahl der maximalen Iterations-Anzahl: numits = 100",
         " Zu groß: numits darf höchstens 32766 sein."},
    };
    for (const TooLarge& c : tooLarge) {
        const Session s = runEscapeTime(c.keys);
        EXPECT_EQ(s.textRow(c.fieldRow), c.field) << c.keys;
        EXPECT_EQ(s.textRow(c.fieldRow + 1), c.reason) << c.keys;
    }
    const Session thenTaken = runEscapeTime("a1e39\r3\r");
    EXPECT_EQ(thenTaken.textRow(12), " Wahl der Fluchtgrenze: r = 3.0");
    EXPECT_EQ(thenTaken.textRow(13), " Wahl der maximalen Iterations-Anzahl: numits = 100");
    EXPECT_EQ(runEscapeTime("a\rx\r").textRow(14), "");

    // The values carry over to the next letter.
    const Session next = runEscapeTime("f3\r30\r m");
    EXPECT_EQ(next.textRow(12), " Wahl der Fluchtgrenze: r = 3.0");
}

TEST(EscapeTimeMenu, ColourQuestionTakesOnlyJOrN) {
    const Session asking = runEscapeTime("a\r\ry\r");
    EXPECT_TRUE(asking.exhausted);
    EXPECT_FALSE(asking.graphicsShown());
    EXPECT_EQ(asking.textRow(14), " Fluchtzeitfarben ? (j/n) y");
    const Session colours = runEscapeTime("a\r20\ry\rj\r");
    ASSERT_TRUE(colours.graphicsShown());
    EXPECT_EQ(colours.device->graphics.background, 0);
}

// Escape-time colours last only for the letter that asked for them: the
// gallery's explorer after a coloured Apfelmännchen draws without them.
TEST(EscapeTimeMenu, EveryLetterStartsWithoutEscapeTimeColours) {
    const Session s = runEscapeTime("a\r20\rj\r m" + std::string("gnn\r20\rnn"));
    ASSERT_TRUE(s.exhausted);
    ASSERT_TRUE(s.graphicsShown());
    EXPECT_EQ(s.device->graphics.background, 15);
    EXPECT_EQ(s.pixel(screenX(kApfelWindow, -1.2), screenY(kApfelWindow, 1.2)), 0);  // escapes: left white
    EXPECT_EQ(s.pixel(screenX(kApfelWindow, 0.1), screenY(kApfelWindow, 0.1)), 1);
}

TEST(EscapeTimeMenu, GalleryQuestionsRepeatWhileCorrected) {
    const Session corrected = runEscapeTime("gjj");
    EXPECT_EQ(rowsContaining(corrected, " Abruf der gespeicherten Graphik (j/n) ?"), 2);
    EXPECT_EQ(rowsContaining(corrected, " Ja !"), 1);
    EXPECT_EQ(rowsContaining(corrected, " Korrektur (j/n) ?"), 1);
    // No retrieval: r, numits and the store question, again until not corrected.
    const Session store = runEscapeTime("gnn\r20\rjj\r\r");
    EXPECT_EQ(rowsContaining(store, " Abspeicherung der Graphik (j/n) ?"), 2);
    EXPECT_EQ(rowsContaining(store, " Wahl der maximalen Iterations-Anzahl: numits ="), 2);
    EXPECT_FALSE(store.graphicsShown());
    EXPECT_TRUE(runEscapeTime("gnn\r20\rjn").graphicsShown());
}

TEST(EscapeTimeMenu, RefusalOnTheLastRowScrollsTheConsole) {
    // Corrections push the gallery dialogue down to row 25, where the
    // numits field then stands.
    std::string keys = "gnn";
    for (int i = 0; i < 3; ++i) keys += "\r\rjj";
    keys += "\r32767\r";
    const Session s = runEscapeTime(keys);
    ASSERT_TRUE(s.exhausted);
    // The typed value stays readable above the reason.
    EXPECT_NE(s.textRow(24).find("32767"), std::string::npos) << s.screenText();
    EXPECT_EQ(s.textRow(25), " Zu groß: numits darf höchstens 32766 sein.");
    const Session taken = runEscapeTime(keys + "50\r");
    EXPECT_FALSE(taken.textContains("Zu groß")) << taken.screenText();
    EXPECT_EQ(taken.textRow(24), " Abspeicherung der Graphik (j/n) ?");
}

}  // namespace
}  // namespace escapetime_test
