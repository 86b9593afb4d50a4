/*
 * Carries the similarity dimension from typed factors to a printed result. The factors and their
 * count go into the shared state, computeDimension solves for state.dimension from them, and
 * showDimensionResult prints that field, so the three must run in this order.
 */
#include "generator/dimension_dialogue.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "affine/dimension.hpp"
#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace generator {

using platform::literals::operator""_cp;

void showDimensionNote() {
    common::writeLine(" Die Berechnung der Dimension ist nur dann mathematisch begründet,"_cp);
    common::writeLine(" wenn das Fraktal A die Vereinigung von endlich vielen Bildern von A"_cp);
    common::writeLine(" unter Ähnlichkeitstransformationen mit Ähnlichkeitsfaktoren s[i]<1"_cp);
    common::writeLine(" und die offenen-Mengen-Bedingung erfüllt ist."_cp);
}

void enterSimilarityFactors(GeneratorState& state) {
    // segmentCount also holds the count of the Cantor and curve patterns, so this dialogue
    // overwrites theirs. All eight factors are preset to 1/3, so raising n later never meets an
    // unset one.
    state.segmentCount = 1;
    for (int i = 1; i <= kMaxSimilarityFactors; ++i) state.similarityFactors[static_cast<std::size_t>(i)] = 1.0 / 3.0;
    for (;;) {
        platform::clearText();
        platform::lineEnd();
        platform::writeText(" Anzahl der Ähnlichkeitstransformationen n = "_cp);
        common::readIntFieldAtCursor(1, state.segmentCount,
                                     [](std::int16_t n) { return n >= 1 && n <= kMaxSimilarityFactors; });
        platform::lineEnd();
        platform::lineEnd();
        common::writeLine(" Eingabe der Ähnlichkeitsfaktoren s[i]:"_cp);
        for (int i = 1; i <= state.segmentCount; ++i) {
            platform::writeText(" s[");
            platform::writeInt(i);
            platform::writeText("] = ");
            common::readRealFieldAtCursor(4, 2, state.similarityFactors[static_cast<std::size_t>(i)],
                                          [](double s) { return s > 0 && s < 1; });
            platform::lineEnd();
        }
        platform::lineEnd();
        if (common::answeredYes(" akzeptabel (j/n) ?)")) return;
    }
}

void computeDimension(GeneratorState& state) {
    // Element 0 is unused, so the span starts at factor 1; the clamp keeps it non-empty and inside
    // the array.
    const std::span<const double> factors(
        state.similarityFactors.data() + 1,
        static_cast<std::size_t>(std::clamp<int>(state.segmentCount, 1, kMaxSimilarityFactors)));
    // The dialogue admits only factors in (0, 1), for which the solve always
    // has a finite result.
    state.dimension = affine::similarityDimension(factors, state.dimensionTolerance).value_or(0);
}

void showDimensionResult(const GeneratorState& state) {
    platform::lineEnd();
    platform::writeText(" Dimension des Fraktales: dim = ");
    // Two decimals are shown, coarser than the preset tolerance of 0.001.
    platform::writeReal(state.dimension, 4, 2);
    platform::lineEnd();
    platform::lineEnd();
    platform::readAnyKey();
}

}  // namespace generator
