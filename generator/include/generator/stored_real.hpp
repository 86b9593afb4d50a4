// Writing 6-byte reals into record bytes at stage speed. The result is
// exactly common::tryEncodeReal48's (a test compares the two over the whole
// range); the bytes are assembled in one 64-bit word, which is what makes
// the difference when a stage writes two million reals.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace generator {

// Stores value at `at` (6 bytes); false when the value is not a number or
// too large for the format (nothing is written then).
inline bool packReal48(double value, std::uint8_t* at) {
    constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << 52) - 1;
    constexpr int kDroppedBits = 52 - 39;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0x7FF) return false;  // NaN and the infinities
    std::uint64_t word = 0;
    if (biased != 0) {  // zero and subnormal doubles (far below 2^-128) store as zero
        // The 52-bit fraction rounded to 39 bits, halves away from zero.
        std::uint64_t fraction = ((bits & kMantissaMask) + (std::uint64_t{1} << (kDroppedBits - 1))) >> kDroppedBits;
        int exponent = biased - 1023;
        if (fraction == (std::uint64_t{1} << 39)) {
            fraction = 0;
            ++exponent;
        }
        const int stored = exponent + 129;
        if (stored > 255) return false;
        if (stored >= 1) word = static_cast<std::uint64_t>(stored) | (fraction << 8) | ((bits >> 63) << 47);
    }
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &word, 6);
    } else {
        for (int i = 0; i < 6; ++i) at[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
    return true;
}

}  // namespace generator
