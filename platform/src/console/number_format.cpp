// Number formatting of the console and of the picture texts: integers,
// fixed point and scientific notation, rounded from the exact decimal value
// of the double, halves away from zero.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/console.hpp"

namespace platform {

namespace {

// Widths and decimals beyond these are treated as these: no program asks for
// more, and an absurd request must not allocate gigabytes.
constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 255;

std::string padLeft(std::string text, int width) {
    const int limited = std::clamp(width, 0, kMaxWidth);
    if (static_cast<int>(text.size()) < limited) text.insert(0, static_cast<std::size_t>(limited) - text.size(), ' ');
    return text;
}

// The exact decimal expansion of a finite, non-negative double: every double
// is a finite binary fraction, so it has a finite decimal expansion as well.
struct ExactDecimal {
    std::string integer;   // at least one digit, no leading zeros except "0"
    std::string fraction;  // all fractional digits, possibly empty
};

ExactDecimal exactDecimal(double magnitude) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // magnitude = M * 2^(exponent - 53) with an integer M, so it has at most
    // 53 - exponent binary (and as many decimal) fractional digits; the
    // smallest subnormal has 1074.
    const int fractionDigits = magnitude == 0.0 ? 0 : std::clamp(53 - exponent, 0, 1074);
    // 309 integer digits at most, the point, 1074 fractional digits, NUL.
    char buffer[1400];
    std::snprintf(buffer, sizeof buffer, "%.*f", fractionDigits, magnitude);
    const std::string text(buffer);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return {text, ""};
    return {text.substr(0, point), text.substr(point + 1)};
}

// Adds one unit in the last place of a digit string; returns true when the
// carry runs out of the front (all nines).
bool incrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

bool allZero(const std::string& digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

std::string nonFinite(double value, int width) {
    if (std::isnan(value)) return padLeft("NaN", width);
    return padLeft(value < 0 ? "-Inf" : "Inf", width);
}

}  // namespace

std::string formatInt(long value, int width) { return padLeft(std::to_string(value), width); }

// Fixed point: the magnitude is rounded to `decimals` places, halves away
// from zero, and the minus sign is written only when the rounded value is
// not zero: -0.0004 at 6:3 is " 0.000" and -0.0 is "0", as a reader of a
// table expects, never "-0.000".
std::string formatFixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) return nonFinite(value, width);
    const std::size_t places = static_cast<std::size_t>(std::clamp(decimals, 0, kMaxDecimals));
    ExactDecimal exact = exactDecimal(std::fabs(value));

    std::string digits = exact.integer;
    if (exact.fraction.size() <= places) {
        digits += exact.fraction;
        digits.append(places - exact.fraction.size(), '0');
    } else {
        digits += exact.fraction.substr(0, places);
        // The exact remainder starts with this digit: 5 or more is at least
        // half a unit, and a tie rounds away from zero too.
        if (exact.fraction[places] >= '5' && incrementDigits(digits)) digits.insert(digits.begin(), '1');
    }
    const std::size_t newIntegerLength = digits.size() - places;

    std::string text;
    if (value < 0 && !allZero(digits)) text += '-';
    text.append(digits, 0, newIntegerLength);
    if (places > 0) {
        text += '.';
        text.append(digits, newIntegerLength, places);
    }
    return padLeft(std::move(text), width);
}

// Scientific: sign column (blank or '-'), one digit, the point, the
// decimals, 'E', the exponent's sign and at least two exponent digits.
std::string formatScientific(double value, int width) {
    if (!std::isfinite(value)) return nonFinite(value, width);
    const std::size_t places = static_cast<std::size_t>(std::clamp(std::clamp(width, 0, kMaxWidth) - 7, 1, 10));

    std::string mantissa(places + 1, '0');
    int exponent = 0;
    bool negative = false;
    if (value != 0.0) {
        negative = value < 0;
        const ExactDecimal exact = exactDecimal(std::fabs(value));
        const std::string all = exact.integer + exact.fraction;
        const std::size_t first = all.find_first_not_of('0');  // exists: value is not zero
        exponent = static_cast<int>(exact.integer.size()) - 1 - static_cast<int>(first);
        for (std::size_t i = 0; i < mantissa.size() && first + i < all.size(); ++i) mantissa[i] = all[first + i];
        const std::size_t next = first + mantissa.size();
        if (next < all.size() && all[next] >= '5' && incrementDigits(mantissa)) {
            // 9.99..95 became 10.00..0: one more decade.
            mantissa.insert(mantissa.begin(), '1');
            mantissa.pop_back();
            ++exponent;
        }
    }

    std::string text;
    text += negative ? '-' : ' ';
    text += mantissa[0];
    text += '.';
    text.append(mantissa, 1, std::string::npos);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2) text += '0';
    text += exponentDigits;
    return padLeft(std::move(text), width);
}

std::string formatReal(double value, int width, int decimals) {
    return decimals >= 0 ? formatFixed(value, width, decimals) : formatScientific(value, width);
}

}  // namespace platform
