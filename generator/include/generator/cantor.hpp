// Cantor sets from a pattern of sub-intervals, stage by stage through the
// interval files "oldints" and "newints".
#pragma once

#include "common/record_file.hpp"
#include "generator/generator_state.hpp"

namespace generator {

// The text dialogue of letter c. n outside 1..8 is refused (the field asks again).
void enterCantorPattern(GeneratorState& state);

// Rewrites "oldints" with the single interval (first, last).
void startIntervalFile(double first, double last);

// One Cantor stage: every interval of "oldints" replaced, drawn, "newints"
// copied back; then the stage status and question.
void cantorStage(GeneratorState& state);
// The same without the status line and question.
void drawCantorStage(GeneratorState& state);

// Draws one interval's sub-intervals (row 200) and gaps (rows 100 and the
// stage's gap row) and appends the sub-intervals to `newIntervals`.
void cantorIntervalStep(const IntervalRecord& interval, const GeneratorState& state, common::RecordFile& newIntervals);

// Whether every end point of stage state.stage + 1 of a Cantor picture
// started from [-1, 1] is sure to fit the stored reals. A pattern reaching
// beyond the unit interval grows the intervals by a factor every stage; the
// bound follows the largest end point and the longest interval stage by
// stage.
bool cantorStageFitsTheReals(const GeneratorState& state);

// The screen row of the gaps of a stage: 180 div stage + 200.
int cantorGapRow(int stage);

}  // namespace generator
