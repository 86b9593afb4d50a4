// Whole runs through the dimension page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "limitset_session.hpp"

namespace limitset_test {
namespace {

struct DimensionCase {
    int g;
    std::string shown;
};

TEST(DimensionPage, CautionThenTheDimension) {
    const std::vector<DimensionCase> cases = {
        {1, "1.26"},   // Koch-Kurve: four maps of 1/3
        {6, "1.89"},   // Sierpinski-Teppich: eight maps of 1/3
        {3, "1.58"},   // three maps of 1/2
        {2, "1.00"},   // two maps of 1/2: exact after one step
        {12, "3.01"},  // Baum: no similarities, overlapping; shown all the same
    };
    for (const DimensionCase& c : cases) {
        const Session s = runLimitSet(std::to_string(c.g) + "\rd");
        ASSERT_TRUE(s.exhausted);
        EXPECT_EQ(s.textRow(1), "");
        EXPECT_EQ(s.textRow(2), " Die Berechnung der Dimension ist nur dann mathematisch begründet,");
        EXPECT_EQ(s.textRow(3), " wenn das Fraktal A die Vereinigung von endlich vielen Bildern von A");
        EXPECT_EQ(s.textRow(4), " unter Ähnlichkeitstransformationen mit Ähnlichkeitsfaktoren s[i]<1 ist,");
        EXPECT_EQ(s.textRow(5), " und wenn die offene-Mengen-Bedingung erfüllt ist.");
        EXPECT_EQ(s.textRow(6), "");
        EXPECT_EQ(s.textRow(7), " Wenn diese Bedingungen erfüllt sind, ergibt sich für den Attraktor A");
        EXPECT_EQ(s.textRow(8), " dieser Collage die Dimension dim(A) = " + c.shown) << "system " << c.g;
    }
}

// Ziergarten has two maps that keep lengths in one direction: Moran's
// equation has no solution, and the page says so in words.
TEST(DimensionPage, SystemWithoutASolution) {
    EXPECT_EQ(runLimitSet("10\rd").textRow(8),
              " dieser Collage keine Dimension (ein Verkürzungsfaktor ist nicht < 1).");
}

}  // namespace
}  // namespace limitset_test
