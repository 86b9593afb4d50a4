// "Fixpunkturbilder": the tree of preimages of a fixed point, stage by
// stage through the scratch files "oldjulia" and "newjulia".
#pragma once

#include <array>
#include <cstdint>

#include "juliainverse/julia_state.hpp"
#include "quadratic/complex.hpp"

namespace juliainverse {

inline constexpr const char* kOldTreeFile = "oldjulia";
inline constexpr const char* kNewTreeFile = "newjulia";

// The two preimages of z under z -> z^2 - c: branch 0 is the principal
// root w of z + c, branch 1 its negative -w.
quadratic::Complex preimageBranch0(const quadratic::Complex& z, const quadratic::Complex& c);
std::array<quadratic::Complex, 2> preimages(const quadratic::Complex& z, const quadratic::Complex& c);

// The whole picture for the constant of the state, after the constant has
// been chosen and preset j applied: axes, the fixed-point report, the number
// k of the fixed point, then the stages until the answer n.
void preimageTree(JuliaState& state);

// One stage: every point of "oldjulia" in file order gives branch 0, then
// branch 1, each plotted in colour 1 and appended to "newjulia"; then
// "newjulia" is copied into "oldjulia". Memory stays the same at any stage.
void preimageTreeStage(JuliaState& state);

// Whether the disk has room for the two files of the next stage (twice the
// points of "oldjulia" each) with the safety margin of common, counting the
// room the present files free when they are rewritten.
bool nextTreeStageFits();

}  // namespace juliainverse
