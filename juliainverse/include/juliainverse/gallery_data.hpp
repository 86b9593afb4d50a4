// Menu letter d: the fixed points and the period-2 orbit of a gallery
// constant, with their multipliers, on the text console.
#pragma once

#include "juliainverse/julia_state.hpp"

namespace juliainverse {

// Reports for nr = 1, then for further numbers while the answer is j; each
// report makes the repelling fixed point (z1 when |f'(z1)| > 1, else z2) the
// orbit start.
void showGalleryData(JuliaState& state);

}  // namespace juliainverse
