// The number syntax of the input fields.
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <locale.h>

#include "common/input_fields.hpp"
#include "common/real48.hpp"

namespace common {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Counts leading spaces; tabs are not skipped.
std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

// Returns i itself when no digit is there, which parseReal uses to detect missing digits.
std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// Conversion independent of the process locale.
double convertDecimal(const std::string& text) {
    // Created at the first call and kept for the run; in the C locale the decimal separator is a
    // point.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// The real of the text in the C syntax (the decimal comma made a point), or
// nothing when the text is no number.
std::optional<std::string> realInCSyntax(std::string_view text) {
    std::size_t i = skipBlanks(text);
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digitsEnd = skipDigits(text, i);
    if (digitsEnd == i) return std::nullopt;  // digits are required before a point
    i = digitsEnd;
    std::size_t point = std::string_view::npos;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {  // "1,5" as German users write it
        point = i;
        digitsEnd = skipDigits(text, i + 1);
        if (digitsEnd == i + 1) return std::nullopt;  // and after it
        i = digitsEnd;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        digitsEnd = skipDigits(text, i);
        if (digitsEnd == i) return std::nullopt;
        i = digitsEnd;
    }
    if (i != text.size()) return std::nullopt;
    std::string number(text.substr(start));
    if (point != std::string_view::npos) number[point - start] = '.';
    return number;
}

// The magnitude of an integer of the field syntax, capped at 32769, and its
// sign; nothing when the text is no integer.
struct Magnitude {
    long value = 0;
    bool negative = false;
};
std::optional<Magnitude> integerMagnitude(std::string_view text) {
    std::size_t i = skipBlanks(text);
    Magnitude m;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        m.negative = text[i] == '-';
        ++i;
    }
    const bool hex = i < text.size() && text[i] == '$';
    if (hex) ++i;
    const int base = hex ? 16 : 10;
    const std::size_t digitsStart = i;
    for (; i < text.size(); ++i) {
        const int digit = hex ? hexDigitValue(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0) return std::nullopt;
        m.value = std::min<long>(m.value * base + digit, 32769);
    }
    if (i == digitsStart) return std::nullopt;
    return m;
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
    const std::optional<std::string> number = realInCSyntax(text);
    if (!number) return std::nullopt;
    const double value = convertDecimal(*number);
    // A number the stored format cannot hold is not accepted.
    if (!tryEncodeReal48(value)) return std::nullopt;
    return value;
}

bool isRealTooLarge(std::string_view text) {
    const std::optional<std::string> number = realInCSyntax(text);
    return number && !tryEncodeReal48(convertDecimal(*number));
}

std::optional<std::int16_t> parseInt16(std::string_view text) {
    const std::optional<Magnitude> m = integerMagnitude(text);
    if (!m) return std::nullopt;
    const long value = m->negative ? -m->value : m->value;
    if (value < -32768 || value > 32767) return std::nullopt;  // does not fit 16 bits
    return static_cast<std::int16_t>(value);
}

bool isIntegerTooLarge(std::string_view text) {
    const std::optional<Magnitude> m = integerMagnitude(text);
    return m && !m->negative && m->value > 32767;
}

}  // namespace common
