// The base-n expansion of a curve parameter and the dialogue of colour
// classes and division point that follows every curve choice.
#pragma once

#include <cstdint>
#include <string>

#include "generator/generator_state.hpp"

namespace generator {

struct NAdicExpansion {
    std::int64_t index = 0;  // the digits read as a base-n number (saturated)
    std::string digits;      // "0." followed by the digits, at most 255 characters
};

// The first `places` base-`base` digits of x in [0, 1).
NAdicExpansion nAdicExpansion(double x, int base, int places);

void askColoursAndDivisionPoint(GeneratorState& state, int base);

}  // namespace generator
