// "Iteration": a disc of radius r around 0 (with a hole of radius r0 around
// an attractive fixed point) is replaced stage by stage by the two
// preimages of all its pixels, through the stage file "screen0"; the
// picture shrinks onto the Julia set, blue for branch 0, green for branch 1.
#pragma once

#include "juliainverse/julia_state.hpp"
#include "quadratic/complex.hpp"

namespace juliainverse {

// The whole picture, from the constant dialogue to the period points.
void runSetIteration(JuliaState& state);

// Plots the initial set in colour 1 and writes its pixels (column by
// column) to "screen0"; sets holeUsed and attractiveIndex (1 or 2 when a
// hole is cut around z1 or z2, else 0). Where file faults are survived, a
// stage file that cannot be written still leaves the whole set drawn; its
// FileFault comes after.
void setIterationStart(JuliaState& state);

// One stage: every lit pixel of the rows charHeight .. maxY - 2*charHeight
// gives its branch-0 and branch-1 preimage pixels, written to "screen0"
// with the colours 1 and 2; then the screen is cleared and the records are
// plotted in file order. The first preimage off the screen in a stage waits
// for a key (its record is written all the same).
void setIterationStep(JuliaState& state);

// Whether the disk has room for the "screen0" of the initial set, or of the
// next stage (two records per lit pixel of the scanned rows), beside the
// margin of common (the file there now is replaced). A stage that does not
// fit is not started: the stage line says why and takes only n.
bool setIterationStartFits(const JuliaState& state);
bool setIterationStepFits(const JuliaState& state);

// In colour 4: the circle of radius r around 0 and, with a hole, the circle
// of radius r0 around the centre.
void drawRadiusCircles(JuliaState& state, const quadratic::Complex& centre, double r, double r0, bool holeUsed);

}  // namespace juliainverse
