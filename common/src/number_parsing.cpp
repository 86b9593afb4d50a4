// The number syntax of the input fields.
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

std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// Conversion independent of the process locale.
double convertDecimal(const std::string& text) {
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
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
    const double value = convertDecimal(number);
    // A number the stored format cannot hold is not accepted.
    if (!tryEncodeReal48(value)) return std::nullopt;
    return value;
}

std::optional<std::int16_t> parseInt16(std::string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const bool hex = i < text.size() && text[i] == '$';
    if (hex) ++i;
    const int base = hex ? 16 : 10;
    const std::size_t digitsStart = i;
    long magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = hex ? hexDigitValue(text[i]) : (isDigit(text[i]) ? text[i] - '0' : -1);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > 32768) return std::nullopt;  // does not fit 16 bits
    }
    if (i == digitsStart) return std::nullopt;
    const long value = negative ? -magnitude : magnitude;
    if (value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace common
