// The iteration picture: the initial set, then stage after stage on key "j",
// with the axes, the reference marks, the fixed points and the colour switch
// on their keys in between.
#pragma once

#include "affine/affine_map.hpp"
#include "common/stage_engine.hpp"
#include "limitset/limitset_state.hpp"

namespace limitset {

// Fixed points of the maps of system g, the initial set, "Taste", then the
// stage loop until "e" or "m" (kept as lastKey). Ends on the text console.
void runIteration(LimitSetState& state);

// The axes with the point u = (0.5, 0.16) marked by two lines and labelled.
void showReferenceMarks(LimitSetState& state, int colour);

// A cross at the fixed point of every map k, in colour colours[k].
void drawFixedPoints(const LimitSetState& state, const common::StageColours& colours);

// Every map in colour 1, or back to map k in colour k.
void toggleStageColours(common::StageColours& colours);

common::StageMap toStageMap(const affine::AffineMap& map);

}  // namespace limitset
