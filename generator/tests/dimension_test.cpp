// The dimension dialogue and its result line.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "generator_fixture.hpp"
#include "testing/case_names.hpp"

using namespace generator_tests;

namespace {

struct DimensionCase {
    const char* name;
    std::string factorKeys;  // after "d", the note key
    const char* shown;
};
// Test listings and failures name the case instead of dumping its bytes.
void PrintTo(const DimensionCase& c, std::ostream* os) { *os << c.name << " (dim = " << c.shown << ")"; }

class Dimension : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(Dimension, ResultLine) {
    const auto s = runGenerator("d " + GetParam().factorKeys);
    ASSERT_TRUE(s.exhausted);  // waiting for the key after the result
    EXPECT_TRUE(s.textContains(std::string(" Dimension des Fraktales: dim = ") + GetParam().shown)) << s.screenText();
}

INSTANTIATE_TEST_SUITE_P(Factors, Dimension,
                         ::testing::Values(DimensionCase{"CantorSet", "2\r\r\rj", "0.63"},
                                           DimensionCase{"KochCurve", "4\r\r\r\r\rj", "1.26"},
                                           DimensionCase{"FourHalves", "4\r0.5\r0.5\r0.5\r0.5\rj", "2.00"},
                                           // Typed with the decimal comma.
                                           DimensionCase{"FourHalvesWithCommas", "4\r0,5\r0,5\r0,5\r0,5\rj", "2.00"},
                                           DimensionCase{"EightThirds", "8\r\r\r\r\r\r\r\r\rj", "1.89"},
                                           // n = 9, s = 1 and s = 0 are refused; then 0.5 and 0.25.
                                           DimensionCase{"RefusedValuesAskAgain", "9\r2\r1\r0.5\r0\r0.25\rj", "0.69"},
                                           // "n" repeats the dialogue with the typed values as defaults.
                                           DimensionCase{"RepeatKeepsTypedValues",
                                                         "4\r0.5\r0.5\r0.5\r0.5\rn\r\r\r\r\rj", "2.00"},
                                           // So small that Newton's first step leaves the reals.
                                           DimensionCase{"TinyFactor", "1\r0.000001\rj", "0.00"}),
                         fractal_testing::caseName);

// Factors just below 1: the dimension ln n / ln(1/s) is near 1e14 .. 1e16,
// where no step of the solve gets below the tolerance of 0.001. The result
// line comes at once with that number.
TEST(DimensionDialogue, FactorsJustBelowOneEndAtOnce) {
    for (const int n : {2, 5, 8}) {
        for (const char* factor : {"0.999999999999998", "0.9999999999999999", "0.999999999", "0.99999999999995"}) {
            std::string keys = "d " + std::to_string(n) + "\r";
            for (int i = 0; i < n; ++i) keys += std::string(factor) + "\r";
            const auto s = runGenerator(keys + "j");
            ASSERT_TRUE(s.exhausted) << n << " x " << factor;
            const std::string screen = s.screenText();
            const std::string label = " Dimension des Fraktales: dim = ";
            const auto at = screen.find(label);
            ASSERT_NE(at, std::string::npos) << screen;
            const double shown = std::stod(screen.substr(at + label.size()));
            const double expected = std::log(n) / -std::log(std::stod(factor));
            EXPECT_NEAR(shown, expected, 1e-9 * expected) << n << " x " << factor;
        }
    }
}

TEST(DimensionDialogue, NoteStaysUntilAKey) {
    const auto s = runGenerator("d");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.textRow(2), " Die Berechnung der Dimension ist nur dann mathematisch begründet,");
    EXPECT_EQ(s.textRow(3), " wenn das Fraktal A die Vereinigung von endlich vielen Bildern von A");
    EXPECT_EQ(s.textRow(4), " unter Ähnlichkeitstransformationen mit Ähnlichkeitsfaktoren s[i]<1");
    EXPECT_EQ(s.textRow(5), " und die offenen-Mengen-Bedingung erfüllt ist.");
}

TEST(DimensionDialogue, RepeatClearsTheConsole) {
    const auto s = runGenerator("d 2\r0.5\r\rn");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.textRow(2), " Anzahl der Ähnlichkeitstransformationen n = 2");
    EXPECT_FALSE(s.textContains("akzeptabel"));
    EXPECT_FALSE(s.textContains("s[1]"));
}

TEST(DimensionDialogue, FactorCountBecomesTheSegmentDefault) {
    const auto s = runGenerator("d 2\r\r\rj gj");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(s.textContains(" Anzahl der Teilstrecken: n = 2")) << s.screenText();
}

}  // namespace
