// The picture windows: the fixed window table and the window dialogue.
#pragma once

#include <optional>

#include "common/screen.hpp"
#include "generator/generator_state.hpp"

namespace generator {

inline constexpr int kLebesgueWindow = 17;

// The table row of a window index (catalogue numbers 1..16, 17 for the
// Lebesgue picture); empty for any other index.
std::optional<common::WorldWindow> windowTableRow(int index);

// window := the table row (unchanged for an index outside the table), then
// unitFrame recomputed.
void setGeneratorWindow(GeneratorState& state, int index);

// The text dialogue "Bilddaten ändern". Bounds that would make a side of
// the window empty (xmin = xmax, ymin = ymax) or are not finite are refused:
// the field asks again.
void changeWindow(common::WorldWindow& window);

}  // namespace generator
