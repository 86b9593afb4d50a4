// The similarity dimension from typed similarity factors.
#pragma once

#include "generator/generator_state.hpp"

namespace generator {

// The four-line note of letter d.
void showDimensionNote();

// The factor dialogue: n into segmentCount (1..8), factors in (0, 1);
// values outside are refused and the field asks again.
void enterSimilarityFactors(GeneratorState& state);

// The dimension of factors 1..segmentCount into state.dimension.
void computeDimension(GeneratorState& state);

// The result line on the console, then one key.
void showDimensionResult(const GeneratorState& state);

}  // namespace generator
