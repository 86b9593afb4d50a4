// Whole runs through the coefficient entry, the dimension report after the
// complex form, and the map transfer.
#include <gtest/gtest.h>

#include <string>

#include "maps_session.hpp"

namespace collage_maps_test {
namespace {

// The user collage with hg maps, entry "e" in the mode.
std::string entry(int hg, char mode) { return "5\re" + std::to_string(hg) + "\r" + std::string(1, mode); }

// The two report pages, then "acceptable" and whether another map follows.
std::string accepted(bool more) { return std::string("  j") + (more ? "j" : "n"); }

// The page that asks for the form, with its German letters.
TEST(CoefficientEntry, FormPageShowsItsLetters) {
    const Session page = runCollage("5\re1\r");
    EXPECT_TRUE(page.textContains(" (Im Falle k enthält die Collage nur Ähnlichkeits-Kontraktionen,"))
        << page.screenText();
    EXPECT_TRUE(page.textContains(" falls die offenen-Mengen-Bedingung erfüllt ist, kann die")) << page.screenText();
}

TEST(CoefficientEntry, FieldsStandAtTheirPositions) {
    const Session matrix = runCollage(entry(1, 'm') + "\r0.1\r0.2\r0.3\r0.4\r");
    EXPECT_EQ(matrix.textRow(4), " Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 1");
    EXPECT_EQ(matrix.textRow(6), " A[1,1] = 0.1    A[1,2] = 0.3    b[1] =");
    EXPECT_EQ(matrix.textRow(7), " A[2,1] = 0.2    A[2,2] = 0.4");

    const Session polar = runCollage(entry(1, 'p') + "\r0.5\r0\r0.5\r90\r0.1\r");
    EXPECT_EQ(polar.textRow(6), " (Winkel phi in Graden)");
    EXPECT_EQ(polar.textRow(8), "A[1,1]=a[1].cos phi[1],  A[1,2]=a[2].cos phi[2]");
    // The fields of row 9 are written over the second formula line.
    EXPECT_EQ(polar.textRow(9), "Aa[1]   = 0.5in pa[2]   = 0.52]=ab[1] = 0.1i[2]");
    EXPECT_EQ(polar.textRow(10), " phi[1] = 0      phi[2] = 90     b[2] =");

    const Session complex = runCollage(entry(1, 'k') + "\r0.5\r0.5\r0.1\r");
    EXPECT_EQ(complex.textRow(6), "    w(z) = c.z+b,             mit Real- und Imaginärteil:");
    EXPECT_EQ(complex.textRow(7), " w1+i.w2 = (c[1]+i.c[2]).(z1+i.z2)+(b[1]+i.b[2])");
    EXPECT_EQ(complex.textRow(9), "  c[1] = 0.5   b[1] = 0.1");
    EXPECT_EQ(complex.textRow(10), "  c[2] = 0.5   b[2] =");
}

TEST(CoefficientEntry, EachFormGivesItsMatrix) {
    struct Case {
        char mode;
        std::string values;
        std::string top, bottom;  // first and last line of the matrix in the report
    };
    const Case cases[] = {
        {'m', "0.1\r0.2\r0.3\r0.4\r0.5\r0.6\r", "     ┌ 0.10    0.30 ┐           ┌ 0.50 ┐",
         "     └ 0.20    0.40 ┘           └ 0.60 ┘"},
        // Decimal commas.
        {'m', "0,1\r0,2\r0,3\r0,4\r0,5\r0,6\r", "     ┌ 0.10    0.30 ┐           ┌ 0.50 ┐",
         "     └ 0.20    0.40 ┘           └ 0.60 ┘"},
        {'p', "0.5\r0\r0.5\r90\r0\r0\r", "     ┌ 0.50    0.00 ┐           ┌ 0.00 ┐",
         "     └ 0.00    0.50 ┘           └ 0.00 ┘"},
        {'p', "2\r30\r1\r180\r0\r0\r", "     ┌ 1.73   -1.00 ┐           ┌ 0.00 ┐",
         "     └ 1.00    0.00 ┘           └ 0.00 ┘"},
        {'k', "0.5\r0.5\r0.25\r-1\r", "     ┌ 0.50   -0.50 ┐           ┌ 0.25 ┐",
         "     └ 0.50    0.50 ┘           └-1.00 ┘"},
        {'k', "0.3\r0\r0\r0\r", "     ┌ 0.30    0.00 ┐           ┌ 0.00 ┐", "     └ 0.00    0.30 ┘           └ 0.00 ┘"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.mode) + " " + c.values);
        const Session report = runCollage(entry(1, c.mode) + "\r" + c.values);
        EXPECT_EQ(report.textRow(2), " Collage-Abbildung Nummer h = 1");
        EXPECT_TRUE(report.textContains(c.top)) << report.screenText();
        EXPECT_TRUE(report.textContains(c.bottom)) << report.screenText();
    }
}

// A rejected map keeps its slot number; "0" is the discard slot; numbers
// above the table are refused by the field.
TEST(CoefficientEntry, StorageNumbers) {
    const Session again = runCollage(entry(2, 'k') + "2\r0.5\r0\r0\r0\r  n");
    EXPECT_EQ(again.textRow(4), " Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 2");
    const Session refused = runCollage(entry(2, 'k') + "3\r");
    EXPECT_EQ(refused.textRow(4), " Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 3");
    EXPECT_FALSE(refused.textContains("w(z)"));

    // Stored in slot 2, shown by the map data of the next pass.
    const std::string stored = entry(2, 'k') + "2\r0.5\r0\r0.25\r0\r" + accepted(false) + " ";
    const Session shown = runCollage(stored + "\rd2\r");
    EXPECT_TRUE(shown.textContains("     ┌ 0.50    0.00 ┐           ┌ 0.25 ┐")) << shown.screenText();
}

TEST(DimensionReport, AfterTheComplexForm) {
    const std::string half = "0.5\r0\r";
    struct Case {
        std::string keys;
        std::string line;
    };
    const Case cases[] = {
        // Two maps of factor 1/2, then three.
        {entry(2, 'k') + "\r" + half + "0\r0\r" + accepted(true) + "2\r" + half + "0.5\r0\r" + accepted(false),
         " hat das Fraktal die Dimension 1.00"},
        {entry(3, 'k') + "\r" + half + "0\r0\r" + accepted(true) + "2\r" + half + "0.5\r0\r" + accepted(true) + "3\r" +
             half + "0\r0.5\r" + accepted(false),
         " hat das Fraktal die Dimension 1.58"},
        // Map 2 never had a complex form: its factor is 0.
        {entry(2, 'k') + "\r" + half + "0\r0\r" + accepted(false),
         " Keine Dimension: Abbildung 2 hat s = 0.000, nötig ist 0 < s < 1."},
        // A factor of 1 (c = i) would never converge.
        {entry(1, 'k') + "\r0\r1\r0\r0\r" + accepted(false),
         " Keine Dimension: Abbildung 1 hat s = 1.000, nötig ist 0 < s < 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Session report = runCollage(c.keys);
        EXPECT_TRUE(report.exhausted);
        EXPECT_TRUE(report.textContains(c.line)) << report.screenText();
    }
    const Session wait = runCollage(cases[0].keys);
    EXPECT_TRUE(wait.textContains(" Wenn die offenen-Mengen-Bedingung erfüllt ist,"));
    // The key that closes the report is kept: "e" ends the program after the pass.
    const Session ended = runCollage(cases[2].keys + "e ");
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);
    // Forms m and p have no dimension report.
    const Session matrix = runCollage(entry(1, 'm') + "\r0.5\r0\r0\r0.5\r0\r0\r" + accepted(false));
    EXPECT_FALSE(matrix.textContains("Dimension"));
    EXPECT_TRUE(matrix.textContains(" Auswahl (g) der Collage für die"));
}

TEST(MapTransfer, FromDracheIntoTheUserCollage) {
    const std::string toAcceptance = "5\rn2\r3\r2\r  j";
    const Session proposal = runCollage(toAcceptance);
    EXPECT_TRUE(proposal.textContains("     ┌ 0.50   -0.61 ┐           ┌ 0.50 ┐"));
    EXPECT_TRUE(proposal.textContains(" Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: 2"));
    // "Drache" has two maps: 3 is refused however many the user collage has.
    const Session refused = runCollage(toAcceptance + "3\r");
    EXPECT_TRUE(refused.exhausted);
    EXPECT_FALSE(refused.textContains("Noch eine"));

    // Stored as map 1; the next pass shows the source collage's number.
    const std::string stored = toAcceptance + "1\rn";
    const Session next = runCollage(stored);
    EXPECT_TRUE(next.textContains(" gewählt wird g = 3"));
    const Session shown = runCollage(stored + "5\rd1\r");
    EXPECT_TRUE(shown.textContains("     ┌ 0.50   -0.61 ┐           ┌ 0.50 ┐"));
    EXPECT_TRUE(shown.textContains("     └ 0.35    0.47 ┘           └ 0.10 ┘"));
}

// The four built-in collages as the map data show them ("d" takes angle 0).
TEST(BuiltinCollageData, FirstLinesOfEveryCollage) {
    struct Case {
        std::string keys;
        std::string top, bottom;
    };
    const Case cases[] = {
        {"1\rd4\r", "     ┌-0.15    0.28 ┐           ┌ 0.57 ┐", "     └ 0.26    0.24 ┘           └-0.08 ┘"},
        {"2\rd3\r", "     ┌ 0.40    0.30 ┐           ┌ 0.27 ┐", "     └-0.30    0.40 ┘           └ 0.36 ┘"},
        {"4\r30\r\r\rd2\r", "     ┌ 0.60    0.00 ┐           ┌ 0.20 ┐", "     └ 0.03    0.70 ┘           └ 0.26 ┘"},
        {"4\r\r\r0.45\rd1\r", "     ┌ 0.00    0.00 ┐           ┌ 0.50 ┐", "     └ 0.00    0.45 ┘           └ 0.11 ┘"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const Session report = runCollage(c.keys);
        EXPECT_TRUE(report.textContains(c.top)) << report.screenText();
        EXPECT_TRUE(report.textContains(c.bottom)) << report.screenText();
    }
}

}  // namespace
}  // namespace collage_maps_test
