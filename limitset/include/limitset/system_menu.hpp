// The text dialogues in front of every activity: the system menu with the
// parameter prompts, the choice of the activity, and the initial-set menu
// with its density prompt.
#pragma once

#include "limitset/limitset_state.hpp"

namespace limitset {

// System menu: resets t, lists the systems, reads g (0..17) and, for the
// systems 15, 16 and 17, their parameter.
void runSystemMenu(LimitSetState& state);

// Lists the activities and reads keys until i, a or d (kept as menuLetter).
void chooseActivity(LimitSetState& state);

// Initial-set menu: reads am (1..10) and, for the random set, its density.
void runInitialSetMenu(LimitSetState& state);

}  // namespace limitset
