// Whole runs through the map output: the choice screen, the report and the
// question for another map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "limitset_session.hpp"

namespace limitset_test {
namespace {

// The script picks system 2, then the map output, then map 2.
TEST(MapOutput, ReportOfTheSecondMapOfKurzFraktal) {
    const Session s = runLimitSet("2\ra2\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_FALSE(s.graphicsShown());
    EXPECT_TRUE(s.textContains("     ┌ 0.000   -0.500 ┐           ┌ 1.000 ┐")) << s.screenText();
    EXPECT_TRUE(s.textContains(" A = │                │;     b  = │       │"));
    EXPECT_TRUE(s.textContains("     └ 0.500    0.000 ┘           └ 0.500 ┘"));
    // det(A) = 0 * 0 - (-0.5) * 0.5 = 0.25.
    EXPECT_TRUE(s.textContains(" det(A) =  0.250"));
    EXPECT_TRUE(s.textContains(" Verkürzungsfaktor s =  0.500"));
    // Solves z = Az + b: x = -0.5 * 0.8 + 1 = 0.6 and y = 0.5 * 0.6 + 0.5 = 0.8.
    EXPECT_TRUE(s.textContains(" Fixpunkt z0 = [ 0.600, 0.800]"));
}

// sc and count are compared as printed text, so 1/3 is expected as 0.33.
struct ChoiceCase {
    int g;
    std::string sc;
    std::string count;
};

TEST(MapOutput, ChoiceScreenShowsTheSystem) {
    for (const ChoiceCase& c : std::vector<ChoiceCase>{{2, "0.50", "2"}, {6, "0.33", "8"}, {12, "0.67", "5"}}) {
        const Session s = runLimitSet(std::to_string(c.g) + "\ra");
        EXPECT_EQ(s.textRow(1), "");
        EXPECT_EQ(s.textRow(2), " Verkürzungsfaktor der Collage: sc ≤ " + c.sc) << "system " << c.g;
        EXPECT_EQ(s.textRow(3), " Anzahl der Collage-Abbildungen hg = " + c.count) << "system " << c.g;
        EXPECT_EQ(s.textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 1") << "system " << c.g;
    }
}

TEST(MapOutput, OnlyTheMapsOfTheSystemCanBeChosen) {
    // System 2 has two maps, so 3 and 0 lie just outside. The script ends after the refusal, which
    // leaves the run waiting in the same field with no report printed.
    for (const char* refused : {"2\ra3\r", "2\ra0\r"}) {
        const Session s = runLimitSet(refused);
        EXPECT_TRUE(s.exhausted);
        EXPECT_TRUE(s.textContains(" Anzahl der Collage-Abbildungen hg = 2")) << refused;
        EXPECT_FALSE(s.textContains("Fixpunkt")) << refused;
    }
    // A refused number stays visible in the field until the next entry replaces it.
    EXPECT_EQ(runLimitSet("2\ra3\r").textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 3");
    EXPECT_TRUE(runLimitSet("2\ra3\r2\r").textContains(" Fixpunkt z0 = [ 0.600, 0.800]"));
}

// One key leads from the report to the graphics page and a second one to the question.
TEST(MapOutput, GraphicsPageThenTheQuestionUntilN) {
    const std::string report = "2\ra2\r";
    const Session graphics = runLimitSet(report + " ");
    EXPECT_TRUE(graphics.graphicsShown());
    // Three pixels right of the centre hits an arm of the cross; its colour is the map number.
    EXPECT_EQ(graphics.pixel(screenX(0.6) + 3, screenY(0.8)), 2);  // the fixed point's cross

    const Session question = runLimitSet(report + "  ");
    EXPECT_FALSE(question.graphicsShown());
    EXPECT_TRUE(question.textContains(" Ausgabe einer weiteren Collage-Abbildung (j/n) ?"));
    EXPECT_TRUE(question.textContains(" Fixpunkt z0 = [ 0.600, 0.800]"));  // below the report

    // "j": the choice again, starting from the map shown last.
    const Session again = runLimitSet(report + "  xej");
    // x and e answer neither yes nor no, so the question stays until j.
    EXPECT_EQ(again.textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 2");

    const Session back = runLimitSet(report + "  n");
    EXPECT_EQ(back.textRow(2), " Grenzmenge:");
    // The system number survives the return and is offered again.
    EXPECT_EQ(back.textRow(14), " Gewählt wird g = 2");
}

TEST(MapOutput, ReportsUseTheEnteredParameters) {
    // Pentagon-Schneeflocke at t = 1.0319, map 5.
    const Session pentagon = runLimitSet("15\r1.0319\ra5\r");
    // 0.382001 and the translation (0.009508, 0.406310) from the catalogue test, printed to three
    // decimals.
    EXPECT_TRUE(pentagon.textContains(" Verkürzungsfaktor s =  0.382")) << pentagon.screenText();
    EXPECT_TRUE(pentagon.textContains("┌ 0.010 ┐"));
    EXPECT_TRUE(pentagon.textContains("└ 0.406 ┘"));
    // The same t typed with a decimal comma.
    const Session comma = runLimitSet("15\r1,0319\ra5\r");
    EXPECT_TRUE(comma.textContains(" Verkürzungsfaktor s =  0.382")) << comma.screenText();
    // Gras im Wind at phi = 0.5 rad (typed in degrees), map 2.
    const Session grass = runLimitSet("17\r28.64788975654116\ra2\r");
    // The prompt shows whole degrees, but the typed fraction must count: 28.6479 degrees are 0.5
    // rad and give 0.511, while a value rounded to 29 degrees would give 0.509.
    EXPECT_TRUE(grass.textContains("┌ 0.511   -0.335 ┐           ┌ 0.285 ┐")) << grass.screenText();
    EXPECT_TRUE(grass.textContains("└ 0.316    0.613 ┘           └ 0.150 ┘"));
}

}  // namespace
}  // namespace limitset_test
