// The generator program: Cantor sets, generator curves, the Lebesgue
// function and the similarity dimension.
#pragma once

namespace generator {

// The whole program, start-up to end; returns the exit code.
int runGeneratorProgram();

}  // namespace generator
