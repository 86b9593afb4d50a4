// The 6-byte real in which every stored number is held.
// b0 exponent (bias 129, 0 = zero), b1..b5 a 39-bit fraction, least
// significant byte first, bit 7 of b5 the sign.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace common {

struct Real48 {
    std::array<std::uint8_t, 6> bytes{};
    bool operator==(const Real48&) const = default;
};

// Exact: every Real48 is a double.
double decodeReal48(const Real48& value);

// Rounded to nearest, ties away from zero; zero of either sign and
// magnitudes below 2^-128 give six zero bytes. Empty when the magnitude is
// too large for the format or the value is not a number.
std::optional<Real48> tryEncodeReal48(double value);

// The same as the six bytes of a little-endian 48-bit word (byte i is
// bits 8i..8i+7); false when the value cannot be stored.
bool encodeReal48Word(double value, std::uint64_t& word);

// Rounds a double to the nearest Real48 value (what a stored and re-read
// value becomes). Unrepresentable values come back unchanged.
double roundToReal48(double value);

}  // namespace common
