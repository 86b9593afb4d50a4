// Conversion between doubles and the 6-byte stored real, done on the bits
// of the double with integer arithmetic so that rounding happens once.
#include "common/real48.hpp"

#include <bit>
#include <cmath>
#include <cstring>

namespace common {

namespace {

constexpr int kFractionBits = 39;
constexpr int kExponentBias = 129;
constexpr int kDoubleMantissaBits = 52;
constexpr int kDoubleExponentBias = 1023;
constexpr std::uint64_t kDoubleMantissaMask = (std::uint64_t{1} << kDoubleMantissaBits) - 1;
constexpr int kDroppedBits = kDoubleMantissaBits - kFractionBits;  // 13

}  // namespace

double decodeReal48(const Real48& value) {
    const auto& b = value.bytes;
    if (b[0] == 0) return 0.0;
    std::uint64_t fraction = std::uint64_t{b[1]} | (std::uint64_t{b[2]} << 8) | (std::uint64_t{b[3]} << 16) |
                             (std::uint64_t{b[4]} << 24) | (std::uint64_t{b[5] & 0x7Fu} << 32);
    // (2^39 + f) has at most 40 bits, so it and the scaled result are exact.
    const double significand = static_cast<double>((std::uint64_t{1} << kFractionBits) | fraction);
    const double magnitude = std::ldexp(significand, int{b[0]} - kExponentBias - kFractionBits);
    return (b[5] & 0x80u) ? -magnitude : magnitude;
}

bool encodeReal48Word(double value, std::uint64_t& word) {
    word = 0;
    if (std::isnan(value) || std::isinf(value)) return false;
    if (value == 0.0) return true;

    // memcpy rather than std::bit_cast: the browser build's library lacks it.
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biasedExponent = static_cast<int>((bits >> kDoubleMantissaBits) & 0x7FF);
    if (biasedExponent == 0) return true;  // subnormal double: far below 2^-128

    int exponent = biasedExponent - kDoubleExponentBias;
    const std::uint64_t mantissa = bits & kDoubleMantissaMask;
    // Round the 52-bit fraction to 39 bits, halves away from zero (the sign is
    // separate, so "away from zero" is "up" on the magnitude).
    std::uint64_t fraction = (mantissa + (std::uint64_t{1} << (kDroppedBits - 1))) >> kDroppedBits;
    if (fraction == (std::uint64_t{1} << kFractionBits)) {
        fraction = 0;
        ++exponent;
    }
    const int stored = exponent + kExponentBias;
    // Below 2^-128 after rounding: zero. A value that rounds up to 2^-128 is
    // stored as 2^-128.
    if (stored < 1) return true;
    if (stored > 255) return false;
    word = static_cast<std::uint64_t>(stored) | (fraction << 8) | (static_cast<std::uint64_t>(negative) << 47);
    return true;
}

std::optional<Real48> tryEncodeReal48(double value) {
    std::uint64_t word = 0;
    if (!encodeReal48Word(value, word)) return std::nullopt;
    Real48 result;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(result.bytes.data(), &word, result.bytes.size());
    } else {
        for (std::size_t i = 0; i < 6; ++i) result.bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
    return result;
}

double roundToReal48(double value) {
    const auto encoded = tryEncodeReal48(value);
    return encoded ? decodeReal48(*encoded) : value;
}

}  // namespace common
