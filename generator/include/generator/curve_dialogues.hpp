// The text dialogues that choose (letter a) or construct (letter g) a generator.
#pragma once

#include "generator/generator_state.hpp"

namespace generator {

void chooseGenerator(GeneratorState& state);
// m < 1 is refused, and so is m > 8 for an open end (its connecting segment
// is the ninth); m > 9 as always.
void constructGenerator(GeneratorState& state);

}  // namespace generator
