// Generator curves in node form: every segment of the polygon in "oldnodes"
// replaced by a copy of the generator, the new nodes streamed to "newnodes".
#pragma once

#include <array>
#include <cstdint>

#include "generator/generator_state.hpp"

namespace generator {

// Rewrites "oldnodes" with the single node (1, 0): the base segment.
void startNodeFile();

// One node-form stage, then the stage status and question.
void curveStage(GeneratorState& state);
// The same without the status line and question.
void drawCurveStage(GeneratorState& state);

// Whether every node of stage state.stage + 1 of a node-form curve (from
// the base segment (0, 0)-(1, 0)) is sure to fit the stored reals: a node
// lies at most the longest generator node times the segment's length from
// the segment's start, and a segment is at most the longest generator
// segment times as long as the one it replaces; the bound follows both
// stage by stage. A typed node far out (1e30) reaches beyond the stored
// reals within a few stages.
bool curveStageFitsTheReals(const GeneratorState& state);

// The colour of colour class c (0..8), or -1: no colour of its own.
int classColour(std::int64_t c);

// The colour class of drawn segment number drawnCount (from 1) of a stage
// with `total` drawn segments. A quotient of 0 (more colours than segments)
// gives class 0.
std::int64_t segmentClass(std::int64_t drawnCount, std::int64_t total, int colourCount, bool detailed);

// The same classes for drawnCount = 1, 2, 3, ... one after the other,
// without a division per segment.
class ColourClassCounter {
public:
    ColourClassCounter(std::int64_t total, int colourCount, bool detailed);
    std::int64_t next();  // the class of the next drawn segment

private:
    std::int64_t q_ = 0;    // segments per class (per cycle when detailed)
    std::int64_t run_ = 0;  // segments per class within a cycle (detailed)
    bool detailed_ = false;
    std::int64_t class_ = 0, inClass_ = 0, inCycle_ = 0;
};

// The base-n counter of an open-end stage: after each segment, whether the
// next one is drawn (none of its base-n digits is n - 1).
struct OpenEndCounter {
    std::array<std::int32_t, 16> digits{};  // digits[0] least significant
};
void advanceOpenEndCounter(int n, OpenEndCounter& counter, bool& drawNext);

}  // namespace generator
