// Whole runs through the program shell: the collage selection screen, the
// processing menus, the prompts in front of the activities, the guards of
// the dispatch, the closing question and the ways the program ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collage_session.hpp"
#include "testing/case_names.hpp"

namespace collage_test {
namespace {

constexpr const char* kProcessing = " Auswahl der Bearbeitung:";
constexpr const char* kSelection = " Auswahl (g) der Collage für die";
constexpr const char* kClosing = " Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?";
constexpr const char* kNoMaps = " Es sind noch keine Collage-Abbildungen eingegeben!";

// The map data of built-in collage 1, map 1: the choice, both report pages,
// no further map. The closing question follows.
constexpr const char* kMapDataPass = "d\r  n";

TEST(Shell, StartsWithTheCollageSelection) {
    const Session s = runCollage("");
    ASSERT_TRUE(s.exhausted);
    EXPECT_FALSE(s.graphicsShown());
    const std::vector<std::string> expected = {
        "",
        " Auswahl (g) der Collage für die",
        " Grenzmenge: Farn ................ 1",
        "             Blatt ............... 2",
        "             Drache .............. 3",
        "             Gras ................ 4",
        "             selbstdefiniert ..... 5",
        " Programmende .................... 0",
        "",
        " gewählt wird g = 1",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(s.textRow(static_cast<int>(i) + 1), expected[i]);
}

TEST(Shell, GZeroEndsAtOnceAndOutOfRangeIsAskedAgain) {
    const Session zero = runCollage("0\r");
    EXPECT_FALSE(zero.exhausted);
    EXPECT_EQ(zero.exitStatus, 0);

    const Session six = runCollage("6\r");
    EXPECT_TRUE(six.exhausted);
    EXPECT_EQ(six.textRow(10), " gewählt wird g = 6");
    EXPECT_FALSE(six.textContains(kProcessing));
    EXPECT_TRUE(runCollage("6\r-1\r3\r").textContains(kProcessing));
}

struct MenuCase {
    const char* name;
    std::string keys;
    std::vector<std::string> rows;  // rows 2.. of the processing menu
};

class ProcessingMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(ProcessingMenu, ListsTheEntriesOfTheCollage) {
    const Session s = runCollage(GetParam().keys);
    ASSERT_TRUE(s.exhausted);
    const auto& rows = GetParam().rows;
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(s.textRow(static_cast<int>(i) + 2), rows[i]) << i;
}

const std::vector<std::string> kBuiltinRows = {
    kProcessing,
    "              Abbildungsdaten .......... d)",
    "              Bildpunkte ............... b)",
    "              Iterationsgraphik ........ i)",
    "",
    " gewählt wird:",
};

INSTANTIATE_TEST_SUITE_P(
    Collage, ProcessingMenu,
    testing::Values(MenuCase{"Farn", "1\r", kBuiltinRows}, MenuCase{"Drache", "3\r", kBuiltinRows},
                    // Keys outside the set are ignored, and the letters of the user
                    // collage are not offered for a built-in one.
                    MenuCase{"BlattIgnoresTheUserLetters", "2\rxrsklcenpz", kBuiltinRows},
                    MenuCase{
                        "UserDefined",
                        "5\rxz",
                        {kProcessing, "              Collage einlesen ......... r)",
                         "              Collage-Konstruktion ..... c)", "              Collage speichern ........ s)",
                         "              Collage löschen .......... l)", "              Abbildungskonstruktion ... k)",
                         "              Abbildungseingabe ........ e)", "              Abbildungsübernahme ...... n)",
                         "              Polygon-Initiator ........ p)", "              Abbildungsdaten .......... d)",
                         "              Bildpunkte ............... b)", "              Iterationsgraphik ........ i)",
                         "", " gewählt wird:"}}),
    fractal_testing::caseName);

TEST(Shell, UIsAcceptedForBuiltinCollagesOnly) {
    // "u" starts the backward images (the polygon is typed first).
    const Session builtin = runCollage("1\ru");
    EXPECT_TRUE(builtin.textContains(" Anzahl der Punkte: m ="));
    const Session user = runCollage("5\ru");
    EXPECT_EQ(user.textRow(15), " gewählt wird:");
}

TEST(Shell, GrassAsksItsAngleAndCentreOnEveryPass) {
    const Session first = runCollage("4\r");
    EXPECT_EQ(first.textRow(12), " Drehungswinkel (in Graden)");
    EXPECT_EQ(first.textRow(13), "                 phi =   0");

    // Typed values are kept as the centre's defaults; the angle field starts
    // from 0 every time.
    const Session second = runCollage(std::string("4\r30\r0.4\r0.2\r") + kMapDataPass + "n\r");
    ASSERT_TRUE(second.exhausted);
    EXPECT_FALSE(second.textContains(kSelection));
    EXPECT_EQ(second.textRow(3), " Drehungswinkel (in Graden)");
    EXPECT_EQ(second.textRow(4), "                 phi =   0");
    EXPECT_EQ(second.textRow(5), " Drehzentrum d: d[1] =   0.40");
}

TEST(Shell, MapDataReportsTheMapsAtAngleZero) {
    // Gras bent by 30 degrees: the choice screen, then map 2 as in the table
    // (the report takes angle 0), again on j.
    const Session choice = runCollage("4\r30\r\r\rd");
    EXPECT_EQ(choice.textRow(2), " Verkürzungsfaktor der Collage: sc ≤ 0.70");
    EXPECT_EQ(choice.textRow(3), " Anzahl der Collage-Abbildungen h = 4");
    EXPECT_EQ(choice.textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 1");

    const Session report = runCollage("4\r30\r\r\rd5\r2\r");
    EXPECT_EQ(report.textRow(2), " Collage-Abbildung Nummer h = 2");
    EXPECT_EQ(report.textRow(5), "     ┌ 0.60    0.00 ┐           ┌ 0.20 ┐");
    EXPECT_EQ(report.textRow(7), "     └ 0.03    0.70 ┘           └ 0.26 ┘");

    const Session again = runCollage("4\r30\r\r\rd2\r  j");
    EXPECT_EQ(again.textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 2");
}

TEST(Shell, ClosingQuestionDecidesWhetherTheSelectionIsShown) {
    // n: the next pass goes straight to the processing menu of the same collage.
    const Session kept = runCollage(std::string("1\r") + kMapDataPass + "n");
    EXPECT_EQ(kept.textRow(2), kProcessing);

    // j: the selection screen at every following pass, until an n.
    const Session fresh = runCollage(std::string("1\r") + kMapDataPass + "j" + "2\r" + kMapDataPass + "j");
    EXPECT_EQ(fresh.textRow(2), kSelection);
    EXPECT_EQ(fresh.textRow(10), " gewählt wird g = 2");
    const Session back = runCollage(std::string("1\r") + kMapDataPass + "j" + "2\r" + kMapDataPass + "n");
    EXPECT_EQ(back.textRow(2), kProcessing);
}

TEST(Shell, MapCountPromptForEntryConstructionAndTransfer) {
    for (const char letter : {'e', 'k', 'n'}) {
        const Session s = runCollage(std::string("5\r") + letter + "6\r0\r");
        ASSERT_TRUE(s.exhausted) << letter;
        EXPECT_EQ(s.textRow(15), std::string(" gewählt wird: ") + letter);
        EXPECT_EQ(s.textRow(17), " Bisherige Anzahl der Collage-Komponenten: hg = 0");
        // 6 and 0 are asked again.
        EXPECT_EQ(s.textRow(18), " Erwünschte Anzahl der Collage-Komponenten hg = 0") << letter;
    }
}

TEST(Shell, ConstructionRaisesTheMapCountForOnePass) {
    // hg = 3: the three-point construction proposes map 4 and stores under
    // 0..4; the next pass counts 3 maps again.
    const std::string construction = "5\rk3\r0\r0\r1\r0\r0\r1\rj0.5\r0\r1\r0\r0.5\r0.5\rjxxj";
    const Session proposed = runCollage(construction);
    EXPECT_TRUE(proposed.textContains(" Collage-Abbildung Nummer h = 4"));
    EXPECT_TRUE(proposed.textContains(" Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 4"));
    EXPECT_FALSE(runCollage(construction + "5\r").textContains(kSelection));  // 5 is asked again

    const Session next = runCollage(construction + "5\r4\r5\rd");
    EXPECT_TRUE(next.textContains(" Anzahl der Collage-Abbildungen h = 3")) << next.screenText();

    // With five maps there is no sixth: the message, then a construction
    // that replaces one of the five.
    const Session full = runCollage("5\rk5\r");
    EXPECT_EQ(full.textRow(2), " Es sind bereits 5 Affinitäten eingegeben");
    EXPECT_FALSE(full.graphicsShown());
    EXPECT_TRUE(runCollage("5\rk5\rx").graphicsShown());
}

// The guards of the dispatch and the end through a key wait: "e" there ends
// the program after that pass, with one more key.
struct GuardCase {
    const char* name;
    std::string keys;
    std::string message;
};

class Guards : public testing::TestWithParam<GuardCase> {};

TEST_P(Guards, WriteTheirMessageAndWaitForAKey) {
    const GuardCase& c = GetParam();
    const Session waiting = runCollage(c.keys);
    ASSERT_TRUE(waiting.exhausted);
    EXPECT_TRUE(waiting.textContains(c.message)) << waiting.screenText();

    // Back to the menu (no closing question has been answered n yet, so
    // with the selection screen).
    const Session back = runCollage(c.keys + "x");
    EXPECT_TRUE(back.exhausted);
    EXPECT_EQ(back.textRow(2), kSelection);

    const Session ending = runCollage(c.keys + "e");
    EXPECT_TRUE(ending.exhausted);  // the one key after the last pass
    EXPECT_TRUE(ending.textContains(c.message));
    const Session ended = runCollage(c.keys + "ex");
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Collage, Guards,
    testing::Values(GuardCase{"IterationWithoutMaps", "5\ri1\r", kNoMaps},
                    GuardCase{"PixelsWithoutMaps", "5\rb", kNoMaps},
                    GuardCase{"MapDataWithoutCollage", "5\rd", " Es ist noch keine Collage eingegeben!"},
                    GuardCase{"PolygonInitiatorWithoutPolygon", "5\rpl", " Es ist kein Polygon geladen!"}),
    fractal_testing::caseName);

TEST(Shell, InitialSetMenu) {
    const Session s = runCollage("1\ri11\r0\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.textRow(2), " Ausgangsmenge:");
    EXPECT_EQ(s.textRow(3), " Rand Einheitsquadrat ..... 1");
    EXPECT_EQ(s.textRow(12), " Polygon ................. 10");
    EXPECT_EQ(s.textRow(13), "");
    EXPECT_FALSE(s.graphicsShown());  // 11 and 0 are asked again

    const Session picture = runCollage("1\ri2\r");
    EXPECT_TRUE(picture.graphicsShown());
}

TEST(Shell, EInTheIterationGraphicsEndsWithoutTheClosingQuestion) {
    const Session waiting = runCollage("1\ri2\r e");
    ASSERT_TRUE(waiting.exhausted);
    EXPECT_FALSE(waiting.graphicsShown());
    EXPECT_FALSE(waiting.textContains(kClosing));
    const Session ended = runCollage("1\ri2\r ex");
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);

    // "m" asks the closing question.
    EXPECT_TRUE(runCollage("1\ri2\r m").textContains(kClosing));
}

}  // namespace
}  // namespace collage_test
