// The similarity dimension of system g, after the caution that it is the
// fractal dimension only for similarities with the open-set condition.
#pragma once

#include "limitset/limitset_state.hpp"

namespace limitset {

// Writes the page and reads one key (kept as lastKey: "e" ends the program).
void runDimensionPage(LimitSetState& state);

}  // namespace limitset
