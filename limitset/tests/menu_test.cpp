// Whole runs through the text menus: the system menu with its parameter
// prompts, the activity keys, the initial-set menu, and the ways the program
// ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "limitset_session.hpp"
#include "testing/case_names.hpp"

namespace limitset_test {
namespace {

// The first line of the activity menu. Its presence shows that the system menu and any parameter
// prompt were passed, its absence that the run is still held there.
constexpr const char* kActivities = " Iteration ................. i";

// With an empty key script the run stops at the first field, so this is the untouched opening
// screen. exhausted means that the program asked for a key after the script had run out.
TEST(SystemMenu, ListsTheSystemsAndAsksForG) {
    const Session s = runLimitSet("");
    ASSERT_TRUE(s.exhausted);
    EXPECT_FALSE(s.graphicsShown());
    EXPECT_EQ(s.textRow(1), "");
    EXPECT_EQ(s.textRow(2), " Grenzmenge:");
    EXPECT_EQ(s.textRow(3), " Koch-Kurve ................ 1; Zweig ..................11;");
    EXPECT_EQ(s.textRow(6), " Sierpinski-Dreieck (rw.) .. 4; Barnsley-Fan........... 14;");
    EXPECT_EQ(s.textRow(9), " Kreuz .............. ...... 7; Gras im Wind .......... 17;");
    EXPECT_EQ(s.textRow(12), " Ziergarten ................10;");
    EXPECT_EQ(s.textRow(13), "");
    EXPECT_EQ(s.textRow(14), " Gewählt wird g = 1");
}

// One script of typed keys and what the console must show once it has been used up.
struct EntryCase {
    std::string name;
    std::string keys;
    bool accepted;      // the activities are offered
    std::string shown;  // a text on the console afterwards
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// list the raw bytes of the struct.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class FieldRanges : public testing::TestWithParam<EntryCase> {};

TEST_P(FieldRanges, RepeatUntilTheValueIsInRange) {
    const EntryCase& c = GetParam();
    const Session s = runLimitSet(c.keys);
    ASSERT_TRUE(s.exhausted);
    // Compared with the flag rather than just expected, so a refused value must also keep the
    // activities off the screen.
    EXPECT_EQ(s.textContains(kActivities), c.accepted);
    EXPECT_TRUE(s.textContains(c.shown)) << s.screenText();
}

// The prompts end right before the field, so appending a number checks both the text and the value
// displayed next to it.
const char* kT15 = " Wähle den Parameter t im Intervall [1,1.0319]: t = ";
const char* kT16 = " Wähle den Parameter t im Intervall [1,1.244]: t = ";
const char* kPhi = " Wähle den Winkel phi im Intervall [0°,45°]: phi = ";

// A refused entry ends its script in the same field, while the cases with a further entry show
// that the field can still be left. In 18, 17, Enter the first number is refused, the second
// accepted, and the last Enter keeps the angle 0. Text that is no number reads as 0, which is
// below the lower bound of t and so refused as well. Both ends of a range belong to it: 1.0319,
// 1.244 and 45 pass, as do the untouched 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Limitset, FieldRanges,
    testing::Values(EntryCase{"SystemAboveSeventeen", "18\r", false, " Gewählt wird g = 18"},
                    EntryCase{"SystemBelowZero", "-1\r", false, " Gewählt wird g = -1"},
                    EntryCase{"SystemAgainAfterARefusal", "18\r17\r\r", true, " Gewählt wird g = 17"},
                    EntryCase{"PentagonTAboveItsRange", "15\r1.05\r", false, std::string(kT15) + "1.0500"},
                    EntryCase{"PentagonTBelowOne", "15\r0.9999\r", false, std::string(kT15) + "0.9999"},
                    EntryCase{"PentagonTUnparsableIsZero", "15\rx\r", false, std::string(kT15) + "0.0000"},
                    EntryCase{"PentagonTUpperBoundAfterARefusal", "15\r1.05\r1.0319\r", true,
                              std::string(kT15) + "1.0319"},
                    EntryCase{"PentagonTEnterKeepsOne", "15\r\r", true, std::string(kT15) + "1.0000"},
                    EntryCase{"ContinentTAboveItsRange", "16\r1.245\r", false, std::string(kT16) + "1.2450"},
                    EntryCase{"ContinentTUpperBound", "16\r1.244\r", true, std::string(kT16) + "1.2440"},
                    EntryCase{"AngleAboveFortyFive", "17\r46\r", false, std::string(kPhi) + "46"},
                    EntryCase{"AngleBelowZero", "17\r-1\r", false, std::string(kPhi) + "-1"},
                    EntryCase{"AngleEnterKeepsZero", "17\r\r", true, std::string(kPhi) + " 0"},
                    EntryCase{"AngleUpperBoundAfterARefusal", "17\r46\r45\r", true, std::string(kPhi) + "45"}),
    fractal_testing::caseName);

// runSystemMenu sets t back to 1 on each pass but leaves angleDegrees alone. The closing Enter of
// each script accepts the system number still in the field, which brings up the parameter prompt a
// second time.
TEST(SystemMenu, TIsResetOnEveryPassButTheAngleIsKept) {
    // Dimension page, a key other than "e", then the same system again.
    EXPECT_TRUE(runLimitSet("15\r1.0319\rdx\r").textContains(std::string(kT15) + "1.0000"));
    EXPECT_TRUE(runLimitSet("17\r30\rdx\r").textContains(std::string(kPhi) + "30"));
}

TEST(SystemMenu, OnlyIAOrDChooseTheActivity) {
    // None of these keys is i, a or d, not even Enter, so the run has to stay at the activities.
    const Session waiting = runLimitSet("3\rxqe\r");
    EXPECT_TRUE(waiting.textContains(kActivities));
    EXPECT_TRUE(waiting.textContains(" Abbildungs-Ausgabe ........ a"));
    EXPECT_TRUE(waiting.textContains(" Dimension ................. d"));
    EXPECT_FALSE(waiting.textContains("Ausgangsmenge"));

    // The keys before i are dropped, not queued, so the initial-set menu opens with its own preset
    // 1.
    const Session menu = runLimitSet("3\rxqi");
    EXPECT_EQ(menu.textRow(1), "");
    EXPECT_EQ(menu.textRow(2), " Ausgangsmenge: Quadratrand groß........ 1");
    EXPECT_EQ(menu.textRow(8), "                Zufallsmenge ........... 7");
    EXPECT_EQ(menu.textRow(11), "                Einheitsintervall ......10");
    EXPECT_EQ(menu.textRow(13), " Gewählt wird am = 1");
}

// Graphics appear only after a valid number, which makes them the sign of acceptance. 11 and 0 are
// the neighbours of the range.
TEST(InitialSetMenu, AcceptsOneToTen) {
    for (const char* refused : {"3\ri11\r", "3\ri0\r"}) {
        const Session s = runLimitSet(refused);
        EXPECT_TRUE(s.exhausted);
        EXPECT_FALSE(s.graphicsShown()) << refused;
    }
    // The refused 11 is replaced by 10, the upper bound.
    EXPECT_TRUE(runLimitSet("3\ri11\r10\r").graphicsShown());
}

// Pairs a key script with whether the program is over after it.
struct EndCase {
    std::string name;
    std::string keys;
    bool ended;  // false: still waiting for a key
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class EndPaths : public testing::TestWithParam<EndCase> {};

TEST_P(EndPaths, EndWithExitCodeZero) {
    const EndCase& c = GetParam();
    const Session s = runLimitSet(c.keys);
    // A program that has ended asks for no more keys, so the script runs dry exactly in the cases
    // that are still waiting.
    EXPECT_EQ(s.exhausted, !c.ended);
    EXPECT_EQ(s.exitStatus, 0);
    // Holds for the stage loop scripts too: by the time e has been handled, the picture has given
    // way to the text screen.
    EXPECT_FALSE(s.graphicsShown());
}

// The e cases come in pairs, because e alone leaves a last wait and one more key ends the run. The
// last script prints map 1 of system 2, passes the graphics page with two spaces, answers n and
// then picks system 0.
INSTANTIATE_TEST_SUITE_P(Limitset, EndPaths,
                         testing::Values(EndCase{"SystemZeroAtOnce", "0\r", true},
                                         EndCase{"StageLoopEWaitsForAKey", firstStage(3, 2) + "e", false},
                                         EndCase{"StageLoopEThenAKey", firstStage(3, 2) + "ex", true},
                                         EndCase{"DimensionEWaitsForAKey", "1\rde", false},
                                         EndCase{"DimensionEThenAKey", "1\rdex", true},
                                         EndCase{"MenuKeyThenSystemZero", firstStage(3, 2) + "m0\r", true},
                                         EndCase{"MapOutputThenSystemZero", "2\ra1\r  n0\r", true}),
                         fractal_testing::caseName);

TEST(EndPaths, SystemZeroAsksNothingMore) {
    const Session s = runLimitSet("0\r");
    EXPECT_FALSE(s.textContains(kActivities));
    // Row 14 still holds the entry, so nothing was written over the menu after the 0.
    EXPECT_EQ(s.textRow(14), " Gewählt wird g = 0");
}

TEST(EndPaths, OtherKeysReturnToTheSystemMenu) {
    // The three ways back: m in the stage loop, a key other than e on the dimension page, and n
    // after a map report.
    for (const std::string& keys : {firstStage(3, 2) + "m", std::string("1\rdx"), std::string("2\ra1\r  n")}) {
        const Session s = runLimitSet(keys);
        EXPECT_TRUE(s.exhausted);
        EXPECT_EQ(s.textRow(2), " Grenzmenge:") << keys;
    }
}

}  // namespace
}  // namespace limitset_test
