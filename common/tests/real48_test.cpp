/*
 * Pins down the byte layout, rounding and limits of the six-byte Real48 number by checking
 * tryEncodeReal48, decodeReal48 and roundToReal48 against known bytes and against each other.
 * Fixed tables cover the edge cases, while two random runs with fixed seeds check that stored
 * values survive a round trip and that doubles land on the nearest stored value. The tests share
 * two helpers: bytes spells out a stored value, and encoded turns a refusal to encode into a test
 * failure.
 */
#include "common/real48.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace common {
namespace {

Real48 bytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, std::uint8_t b5) {
    return Real48{{b0, b1, b2, b3, b4, b5}};
}

// A refused value fails the test but does not stop it: the caller goes on with an all-zero Real48.
Real48 encoded(double v) {
    const auto r = tryEncodeReal48(v);
    EXPECT_TRUE(r.has_value()) << v;
    return r.value_or(Real48{});
}

struct ByteCase {
    double value;
    Real48 stored;
};

TEST(Real48, StoredBytesOfKnownValues) {
    // Byte 0 is the exponent plus 129 and the top bit of byte 5 is the sign. So 3.0 = 1.5 * 2^1
    // gives 0x82 and, for the fraction of one half, 0x40. Minus zero loses its sign.
    const std::vector<ByteCase> cases = {
        {1.0, bytes(0x81, 0, 0, 0, 0, 0)},
        {-1.0, bytes(0x81, 0, 0, 0, 0, 0x80)},
        {0.5, bytes(0x80, 0, 0, 0, 0, 0)},
        {0.001, bytes(0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03)},
        {0.1, bytes(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)},
        {0.0, bytes(0, 0, 0, 0, 0, 0)},
        {-0.0, bytes(0, 0, 0, 0, 0, 0)},
        {3.0, bytes(0x82, 0, 0, 0, 0, 0x40)},
    };
    for (const auto& c : cases) EXPECT_EQ(encoded(c.value), c.stored) << c.value;
    EXPECT_NEAR(decodeReal48(encoded(0.1)), 0.1, 1e-13);
    EXPECT_EQ(decodeReal48(bytes(0x81, 0, 0, 0, 0, 0x80)), -1.0);
}

TEST(Real48, ZeroExponentReadsAsZeroWhateverFollows) {
    EXPECT_EQ(decodeReal48(bytes(0, 0xFF, 0x12, 0x34, 0x56, 0xFF)), 0.0);
}

TEST(Real48, EveryStoredValueSurvivesDecodeAndEncode) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        Real48 r;
        const auto bits = random();
        for (int b = 0; b < 6; ++b) r.bytes[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(bits >> (8 * b));
        // Exponent byte 0 decodes to zero whatever follows, so such a value would come back with
        // its other bytes cleared.
        if (r.bytes[0] == 0) r.bytes[0] = 1;
        ASSERT_EQ(encoded(decodeReal48(r)), r) << i;
    }
}

TEST(Real48, RandomDoublesRoundToTheNearestStoredValue) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    std::uniform_int_distribution<int> exponent(-120, 120);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::ldexp(mantissa(random), exponent(random)) * (i % 2 ? -1 : 1);
        const double r = roundToReal48(v);
        // One stored unit at this magnitude is 2^(E - 39); the error is at most half of it.
        int e = 0;
        // frexp scales to [0.5, 1), so E is e - 1: for 3.0 it gives 0.75 * 2^2, hence E = 1 and a
        // unit of 2^-38.
        std::frexp(v, &e);
        const double unit = std::ldexp(1.0, e - 1 - 39);
        ASSERT_LE(std::abs(r - v), unit / 2) << v;
        ASSERT_EQ(std::signbit(r), std::signbit(v));
    }
}

TEST(Real48, HalvesRoundAwayFromZero) {
    const double half = std::ldexp(1.0, -40);  // half a unit of the fraction at 1.0
    const double unit = 2 * half;
    const double below = std::nextafter(1.0 + half, 0.0);
    const std::vector<std::pair<double, double>> cases = {
        {1.0 + half, 1.0 + unit},          // tie: up, not to even
        {1.0 + 3 * half, 1.0 + 2 * unit},  // tie with odd lower neighbour
        {-(1.0 + half), -(1.0 + unit)},    // away from zero for negatives
        {below, 1.0},
        {std::nextafter(2.0, 0.0), 2.0},  // carry into the exponent
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(roundToReal48(value), expected) << value;
    EXPECT_EQ(encoded(std::nextafter(2.0, 0.0)), bytes(0x82, 0, 0, 0, 0, 0));
}

TEST(Real48, TinyMagnitudesBecomeZeroOrTheSmallestValue) {
    const double smallest = std::ldexp(1.0, -128);
    EXPECT_EQ(encoded(smallest), bytes(1, 0, 0, 0, 0, 0));
    EXPECT_EQ(decodeReal48(bytes(1, 0, 0, 0, 0, 0)), smallest);
    // Half of the smallest value is not rounded up to it but stored as zero.
    EXPECT_EQ(encoded(std::ldexp(1.0, -129)), Real48{});
    EXPECT_EQ(encoded(-std::ldexp(1.5, -140)), Real48{});
    EXPECT_EQ(encoded(std::numeric_limits<double>::denorm_min()), Real48{});
    // Rounds up to 2^-128 in 40 bits, so it is stored as that.
    EXPECT_EQ(encoded(std::nextafter(smallest, 0.0)), bytes(1, 0, 0, 0, 0, 0));
}

TEST(Real48, MagnitudesTooLargeOrNotNumbersCannotBeStored) {
    const double largest = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
    EXPECT_EQ(encoded(largest), bytes(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F));
    EXPECT_EQ(decodeReal48(bytes(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF)), -largest);
    // The third value lies halfway between the largest storable number and 2^127; rounding away
    // from zero carries it out of the exponent range.
    for (const double v : {std::ldexp(1.0, 127), -std::ldexp(1.0, 127), std::ldexp(2.0 - std::ldexp(1.0, -40), 126),
                           1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(tryEncodeReal48(v).has_value()) << v;
    // What cannot be stored comes back from roundToReal48 unchanged instead of being cut to the
    // largest value.
    EXPECT_TRUE(std::isnan(roundToReal48(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(roundToReal48(1e300), 1e300);
}

}  // namespace
}  // namespace common
