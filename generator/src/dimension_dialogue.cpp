#include "generator/dimension_dialogue.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "affine/dimension.hpp"
#include "generator/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace generator {

using platform::literals::operator""_cp;

void showDimensionNote() {
    writeLine(" Die Berechnung der Dimension ist nur dann mathematisch begründet,"_cp);
    writeLine(" wenn das Fraktal A die Vereinigung von endlich vielen Bildern von A"_cp);
    writeLine(" unter Ähnlichkeitstransformationen mit Ähnlichkeitsfaktoren s[i]<1"_cp);
    writeLine(" und die offenen-Mengen-Bedingung erfüllt ist."_cp);
}

void enterSimilarityFactors(GeneratorState& state) {
    state.segmentCount = 1;
    for (int i = 1; i <= kMaxSimilarityFactors; ++i) state.similarityFactors[static_cast<std::size_t>(i)] = 1.0 / 3.0;
    for (;;) {
        platform::clearText();
        platform::lineEnd();
        platform::writeText(" Anzahl der Ähnlichkeitstransformationen n = "_cp);
        readIntFieldAtCursor(1, state.segmentCount,
                             [](std::int16_t n) { return n >= 1 && n <= kMaxSimilarityFactors; });
        platform::lineEnd();
        platform::lineEnd();
        writeLine(" Eingabe der Ähnlichkeitsfaktoren s[i]:"_cp);
        for (int i = 1; i <= state.segmentCount; ++i) {
            platform::writeText(" s[");
            platform::writeInt(i);
            platform::writeText("] = ");
            readRealFieldAtCursor(4, 2, state.similarityFactors[static_cast<std::size_t>(i)],
                                  [](double s) { return s > 0 && s < 1; });
            platform::lineEnd();
        }
        platform::lineEnd();
        if (answeredYes(" akzeptabel (j/n) ?)")) return;
    }
}

namespace {

double moranSum(std::span<const double> factors, double d) {
    double sum = -1;
    for (double s : factors) sum += std::pow(s, d);
    return sum;
}

// The root of sum s_k^D = 1 by bisection, for factors so small that
// Newton's first step leaves the range of the reals. The sum falls
// strictly from n - 1 >= 0 at D = 0 towards -1.
double dimensionByBisection(std::span<const double> factors, double tolerance) {
    double low = 0;
    double high = 1;
    while (moranSum(factors, high) > 0 && high < 1e300) high *= 2;
    while (high - low > tolerance / 4) {
        const double middle = low + (high - low) / 2;
        if (moranSum(factors, middle) > 0) low = middle; else high = middle;
    }
    return low + (high - low) / 2;
}

}  // namespace

void computeDimension(GeneratorState& state) {
    const std::span<const double> factors(state.similarityFactors.data() + 1,
                                          static_cast<std::size_t>(std::clamp<int>(state.segmentCount, 1,
                                                                                   kMaxSimilarityFactors)));
    const std::optional<double> d = affine::similarityDimension(factors, state.dimensionTolerance);
    state.dimension = (d && std::isfinite(*d)) ? *d : dimensionByBisection(factors, state.dimensionTolerance);
}

void showDimensionResult(const GeneratorState& state) {
    platform::lineEnd();
    platform::writeText(" Dimension des Fraktales: dim = ");
    platform::writeReal(state.dimension, 4, 2);
    platform::lineEnd();
    platform::lineEnd();
    platform::readKey();
}

}  // namespace generator
