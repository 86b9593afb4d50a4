// The Lebesgue (Cantor) function of the middle-thirds Cantor set, by
// interval lifting or by piecewise linear approximation.
#pragma once

#include <cstdint>

#include "common/record_file.hpp"
#include "generator/generator_state.hpp"

namespace generator {

// The question of letter l: sets lebesgueLinear.
void askLebesgueMode(GeneratorState& state);

// Clears the screen; axes, the line x = 1 and the blue unit interval.
void drawLebesgueFrame(GeneratorState& state);

// One stage, then the stage status and question. Keys typed while the
// gaps are lifted are dropped before the question (a stage takes minutes,
// and a "j" typed meanwhile must not start the next one); Escape finishes
// the running stage at once.
void lebesgueStage(GeneratorState& state);
// The same without the status line and question.
void drawLebesgueStage(GeneratorState& state);

struct LebesgueProgress {
    double prevEnd = 0;   // right end of the previous interval of the stage
    IntervalRecord gap;   // the middle third removed last
    bool atOnce = false;  // Escape typed: the rest of the stage without the delay
};

// Interval number j (from 0) of the previous stage: split, draw, append the
// two thirds to `newIntervals`.
void lebesgueIntervalStep(const IntervalRecord& interval, LebesgueProgress& progress, GeneratorState& state,
                          std::int64_t j, common::RecordFile& newIntervals);

// Raises the gap's segment from the x axis to height h, one pixel row per
// second; without the delay once atOnce is set, which Escape typed meanwhile
// does.
void liftGap(const GeneratorState& state, double h, const IntervalRecord& gap, bool& atOnce);

}  // namespace generator
