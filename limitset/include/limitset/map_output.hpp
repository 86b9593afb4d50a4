// The map output: choose a map of system g, show its report, and again
// while the user answers "j".
#pragma once

#include <cstdint>

#include "limitset/limitset_state.hpp"

namespace limitset {

void runMapOutput(LimitSetState& state);

// The choice screen: the contraction factor sc of the system, its number of
// maps, and the field for h (1..mapCount, kept as mapIndex).
std::int16_t chooseMapToShow(LimitSetState& state, double sc);

}  // namespace limitset
