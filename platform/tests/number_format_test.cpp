// Number formatting of the console and picture texts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "platform/console.hpp"

namespace {

using platform::formatFixed;
using platform::formatInt;
using platform::formatReal;
using platform::formatScientific;

struct FixedCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(NumberFormat, FixedRoundsTheExactDecimalValueHalfAwayFromZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FixedCase cases[] = {
        {-1.25, 6, 4, "-1.2500"},  // the width is a minimum
        {1.0, 6, 4, "1.0000"},
        {0.125, 0, 2, "0.13"},  // exact tie: away from zero
        {-0.125, 0, 2, "-0.13"},
        {0.625, 0, 2, "0.63"},  // a tie that half-even would round down
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {1.005, 0, 2, "1.00"},  // 1.00499999999999989... is below the tie
        {2.675, 0, 2, "2.67"},
        {0.1, 0, 20, "0.10000000000000000555"},  // exact expansion, not a shortest form
        {9.9996, 0, 3, "10.000"},                // carry into a new digit
        {999.5, 6, 0, "  1000"},
        {3.0, 3, 0, "  3"},
        {12.0, 1, 0, "12"},
        {123.456, 10, 2, "    123.46"},
        {-0.0004, 6, 3, " 0.000"},  // rounds to zero: no minus sign
        {-0.0, 0, 1, "0.0"},
        {5e-324, 0, 3, "0.000"},
        {1e20, 0, 1, "100000000000000000000.0"},
        {0.5, 0, -3, "1"},  // negative decimals count as none
        {nan, 5, 2, "  NaN"},
        {inf, 0, 2, "Inf"},
        {-inf, 6, 1, "  -Inf"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.expected)
            << c.value << " at " << c.width << ":" << c.decimals;
    }
}

struct ScientificCase {
    double value;
    int width;
    const char* expected;
};

TEST(NumberFormat, ScientificHasASignColumnAndAsManyDecimalsAsTheWidthAllows) {
    const ScientificCase cases[] = {
        {1.0, 17, " 1.0000000000E+00"},
        {-1.0, 17, "-1.0000000000E+00"},
        {0.0, 10, " 0.000E+00"},
        {-0.0, 10, " 0.000E+00"},
        {123456.0, 12, " 1.23456E+05"},
        {9.99996, 11, " 1.0000E+01"},            // carry into the next decade
        {0.125, 8, " 1.3E-01"},                  // exact tie: away from zero
        {1e-300, 9, " 1.00E-300"},               // three exponent digits when needed
        {2.0, 0, " 2.0E+00"},                    // at least one decimal
        {2.0, 25, "         2.0000000000E+00"},  // at most ten, then right-aligned
        {std::numeric_limits<double>::quiet_NaN(), 10, "       NaN"},
        {-std::numeric_limits<double>::infinity(), 0, "-Inf"},
    };
    for (const ScientificCase& c : cases) {
        EXPECT_EQ(formatScientific(c.value, c.width), c.expected) << c.value << " width " << c.width;
    }
}

TEST(NumberFormat, IntegersAndTheFixedOrScientificChoice) {
    EXPECT_EQ(formatInt(42, 5), "   42");
    EXPECT_EQ(formatInt(-7, 0), "-7");
    EXPECT_EQ(formatInt(123, 2), "123");
    EXPECT_EQ(formatInt(LONG_MIN, 0), "-9223372036854775808");
    EXPECT_EQ(formatReal(2.5, 6, 2), "  2.50");
    EXPECT_EQ(formatReal(2.5, 10, -1), " 2.500E+00");
}

TEST(NumberFormat, AbsurdWidthsAndDecimalsStayBounded) {
    EXPECT_EQ(formatFixed(1.0, INT_MAX, 0).size(), 255u);
    EXPECT_EQ(formatInt(1, INT_MAX).size(), 255u);
    EXPECT_EQ(formatFixed(1.0, 0, INT_MAX).size(), 257u);  // "1." and 255 decimals
    EXPECT_EQ(formatScientific(1.0, INT_MIN), " 1.0E+00");
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::max(), 0, 0).size(), 309u);
}

}  // namespace
