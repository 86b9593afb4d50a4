/*
 * Works out the first digits of a parameter in a given base, and runs the dialogue for the colour
 * count and an optional division point. The dialogue stores its answers in the generator state,
 * where a divisionParameter of 0 means that no point is wanted, and shows a ten-place expansion
 * until a key is pressed.
 */
#include "generator/division_point.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace generator {

using platform::literals::operator""_cp;

namespace {
constexpr std::size_t kMaxDigitText = 255;
}

NAdicExpansion nAdicExpansion(double x, int base, int places) {
    NAdicExpansion result;
    result.digits = "0.";
    if (base < 1) return result;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    double y = x;
    for (int i = 1; i <= places; ++i) {
        const double scaled = base * y;
        double whole = std::trunc(scaled);
        // Written as a negated comparison because every comparison with NaN is false.
        if (!(whole >= 0)) whole = 0;  // also NaN
        // Keeps the digit below the base: x = 1 in base 4 scales to 4, is cut to 3 and leaves a
        // remainder of 1, so each place becomes 3.
        if (whole > base - 1) whole = base - 1;
        y = scaled - whole;
        const int d = static_cast<int>(whole);
        // Reads the digits as one whole number, so 0.21 in base 4 gives 2 * 4 + 1 = 9. The limit
        // is tested by division before multiplying, since signed overflow is undefined; once kMax
        // is reached it stays.
        result.index = (result.index > (kMax - d) / base) ? kMax : result.index * base + d;
        const std::string digit = std::to_string(d);
        if (result.digits.size() + digit.size() <= kMaxDigitText) result.digits += digit;
    }
    return result;
}

void askColoursAndDivisionPoint(GeneratorState& state, int base) {
    platform::lineEnd();
    platform::writeText(" Anzahl der verschiedenen Farben fz = ");
    common::readIntFieldAtCursor(1, state.colourCount, [](std::int16_t fz) { return fz >= 1 && fz <= 9; });
    platform::lineEnd();
    platform::lineEnd();
    if (!common::answeredYes(" Soll ein Teilungspunkt der Kurve eingezeichnet werden (j/n)?")) {
        state.divisionParameter = 0;
        return;
    }
    platform::clearText();
    platform::writeText(" Für welchen Parameterwert x im Intervall [0,1]?  x = "_cp);
    common::readRealFieldAtCursor(5, 3, state.divisionParameter, [](double x) { return x > 0 && x < 1; });
    platform::lineEnd();
    const NAdicExpansion expansion = nAdicExpansion(state.divisionParameter, base, 10);
    platform::writeText(" n-adisch: x = ");
    platform::writeText(expansion.digits);
    common::writeLine("...");
    platform::readAnyKey();
}

}  // namespace generator
