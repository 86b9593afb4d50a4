// The limitset program: limit sets of seventeen built-in systems of affine maps.
#pragma once

namespace limitset {

// The whole program, start-up to end; returns the exit code.
int runLimitSetProgram();

}  // namespace limitset
