// The stage writer's 6-byte reals are common::tryEncodeReal48's, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "common/real48.hpp"
#include "generator/stored_real.hpp"

namespace {

// A failed ASSERT leaves only this helper, so the calling loops go on and report further values
// that differ.
void expectSameAsCommon(double value) {
    // The 0xAA filling exposes a byte that packReal48 leaves unwritten, unless the expected byte
    // is 0xAA itself.
    std::uint8_t packed[6] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    const bool ok = generator::packReal48(value, packed);
    const auto expected = common::tryEncodeReal48(value);
    ASSERT_EQ(ok, expected.has_value()) << value;
    if (!ok) return;
    for (int i = 0; i < 6; ++i) ASSERT_EQ(packed[i], expected->bytes[static_cast<std::size_t>(i)]) << value << " byte " << i;
}

TEST(StoredReal, EdgesOfTheFormat) {
    const double inf = std::numeric_limits<double>::infinity();
    // Neighbours on both sides of a limit: 1 - 2^-40 fills 40 significant bits and 1 - 2^-41 needs
    // 41, so the pair scaled by 2^127 tests the last bit next to the power of two.
    for (double v : {0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 0.001, 1.0 / 3, std::sqrt(3.0) / 3, std::ldexp(1.0, -128),
                     std::ldexp(1.0, -129), std::ldexp(1.5, -129), std::ldexp(1.0 - 0x1p-45, -128),
                     std::ldexp(1.0, 126), std::ldexp(1.0 - 0x1p-40, 127), std::ldexp(1.0 - 0x1p-41, 127),
                     std::ldexp(1.0, 127), 1.0 - 0x1p-41, 1.0 + 0x1p-40, 1.0 + 0x1p-41 + 0x1p-52,
                     std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(), inf, -inf,
                     std::numeric_limits<double>::quiet_NaN()}) {
        expectSameAsCommon(v);
        expectSameAsCommon(-v);
    }
}

TEST(StoredReal, RandomBitPatterns) {
    std::mt19937_64 random(20240601);
    // Raw patterns spread over all exponents of a double, NaNs and denormals included, so few lie
    // near 1; the second loop adds values of ordinary size.
    for (int i = 0; i < 200000; ++i) expectSameAsCommon(std::bit_cast<double>(random()));
    std::uniform_real_distribution<double> nearUnit(-3.0, 3.0);
    for (int i = 0; i < 200000; ++i) expectSameAsCommon(nearUnit(random));
}

}  // namespace
