// Generator curves in segment form (catalogue 15 and 16): every segment of
// "oldsegs" replaced by the generator's separate segments.
#pragma once

#include <cstdint>

#include "common/record_file.hpp"
#include "generator/generator_state.hpp"

namespace generator {

// Rewrites "oldsegs" with stage 0 of generator 15 or 16 (other k: empty).
void startSegmentFile(int k);
// Draws every segment of "oldsegs" in the current colour.
void drawSegmentFile(const GeneratorState& state);

// One segment-form stage, then the stage status and question.
void segmentCurveStage(GeneratorState& state);
// The same without the status line and question.
void drawSegmentCurveStage(GeneratorState& state);

// Replaces one segment, draws the new segments in class c's colour (stage 1:
// blue, 2 pixels thick) and appends them to `newSegments`.
void replaceSegmentBySegments(const SegmentRecord& segment, std::int64_t c, const GeneratorState& state,
                              common::RecordFile& newSegments);

}  // namespace generator
