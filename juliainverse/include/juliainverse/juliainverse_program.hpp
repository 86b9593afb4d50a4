// The juliainverse program: Julia sets of z -> z^2 - c by backward iteration.
#pragma once

namespace juliainverse {

// The whole program, start-up to end; returns the exit code.
int runJuliaInverseProgram();

}  // namespace juliainverse
