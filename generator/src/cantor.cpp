/*
 * Builds and draws Cantor sets for a pattern of up to eight sub-intervals typed as relative
 * coordinates. The pattern sits in state.segmentCount and state.generatorNodes, the intervals of
 * the current stage in "oldints". That file must hold a starting interval before the first stage.
 * A stage then reads each old interval, draws its parts and gaps, and appends the parts to
 * "newints", which runFileStage copies back as input for the next stage. state.stage must already
 * be the number of the stage being drawn, since it places the row of gaps.
 */
#include "generator/cantor.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "generator/console_dialogue.hpp"
#include "generator/records.hpp"
#include "generator/stage_status.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"

namespace generator {

using platform::literals::operator""_cp;

namespace {
constexpr int kSetRow = 200;
constexpr int kAllGapsRow = 100;
}  // namespace

// The middle-thirds pattern is preset once, before the loop, so after a refused answer the fields
// start from the values just typed. Only intervals 1 and 2 are preset; with a larger n the others
// start from whatever generatorNodes held.
void enterCantorPattern(GeneratorState& state) {
    state.segmentCount = 2;
    state.generatorNodes[1] = NodeRecord{0, 1.0 / 3.0};
    state.generatorNodes[2] = NodeRecord{2.0 / 3.0, 1};
    for (;;) {
        platform::writeText(" Anzahl der Teilintervalle: n = ");
        common::readIntFieldAtCursor(1, state.segmentCount,
                                     [](std::int16_t n) { return n >= 1 && n <= kMaxCantorIntervals; });
        platform::lineEnd();
        common::writeLine(" Relativ-Koordinaten der Intervall-Endpunkte:");
        for (int i = 1; i <= state.segmentCount; ++i) {
            readCoordinatePair("intv", i, state.generatorNodes[static_cast<std::size_t>(i)]);
        }
        if (common::answeredYes(" akzeptabel (j/n)?")) return;
    }
}

// Has to run before the first stage, because runFileStage opens "oldints" as an existing file.
void startIntervalFile(double first, double last) {
    common::RecordFile file(kOldIntervalsFile, kIntervalRecordSize);
    file.create();
    writeInterval(file, IntervalRecord{first, last});
    file.close();
}

// Needed because the dialogue accepts any real: a part from 0 to 5 makes intervals five times
// longer at each stage (2, 10, 50, ...). Absolute values are taken, so a part typed with its ends
// reversed counts too.
bool cantorStageFitsTheReals(const GeneratorState& state) {
    const int n = std::clamp<int>(state.segmentCount, 0, kMaxCantorIntervals);
    double reach = 0;   // the largest |end| relative to the interval's start, in lengths
    double growth = 0;  // the largest |length| of a part, in lengths
    for (int i = 1; i <= n; ++i) {
        const NodeRecord& part = state.generatorNodes[static_cast<std::size_t>(i)];
        reach = std::max({reach, std::abs(part.x), std::abs(part.y)});
        growth = std::max(growth, std::abs(part.y - part.x));
    }
    // Stage 0: the interval [-1, 1]. An end of stage k + 1 is a + p * len with
    // |a| <= ends_k, |p| <= reach, |len| <= lengths_k.
    return stageEndsFitTheReals(1, 2, reach, growth, state.stage);
}

// Gives each early stage its own row, moving up towards the set row: 380, 290, 260, 245 for stages
// 1 to 4. Stage 0 gets 380 as well, which avoids a division by zero.
int cantorGapRow(int stage) { return stage > 0 ? 180 / stage + 200 : 380; }

void cantorIntervalStep(const IntervalRecord& interval, const GeneratorState& state, common::RecordFile& newIntervals) {
    const int gapRow = cantorGapRow(state.stage);
    const int n = std::clamp<int>(state.segmentCount, 0, kMaxCantorIntervals);
    const double a = interval.first;
    const double length = interval.second - interval.first;
    const common::WorldWindow& w = state.window;
    std::array<IntervalRecord, kMaxCantorIntervals + 1> parts{};
    std::array<int, kMaxCantorIntervals + 1> left{};
    std::array<int, kMaxCantorIntervals + 1> right{};

    platform::setLineStyle(platform::LineStyle::solid, 3);
    // Row 200 shows the current stage: the old interval goes before its
    // parts are drawn, or a pattern with margins would leave the wider
    // intervals of earlier stages blue around them.
    const int colour = platform::colour();
    platform::setColour(15);
    platform::line(common::worldToScreenX(w.xmin, w.xmax, a), kSetRow,
                   common::worldToScreenX(w.xmin, w.xmax, interval.second), kSetRow);
    platform::setColour(colour);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const NodeRecord& pattern = state.generatorNodes[k];
        // The pattern is scaled by the length and shifted to the left end: for [-1, 1] the
        // middle-thirds pattern gives [-1, -1/3] and [1/3, 1].
        parts[k] = IntervalRecord{pattern.x * length + a, pattern.y * length + a};
        left[k] = common::worldToScreenX(w.xmin, w.xmax, parts[k].first);
        right[k] = common::worldToScreenX(w.xmin, w.xmax, parts[k].second);
        platform::line(left[k], kSetRow, right[k], kSetRow);
    }
    // n parts have n - 1 gaps between neighbours, so a single part draws none. Red goes on this
    // stage's own row and on the row shared by all stages, where earlier gaps stay because a stage
    // does not clear the screen.
    for (int i = 1; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        platform::setColour(4);
        platform::line(right[k], gapRow, left[k + 1], gapRow);
        platform::line(right[k], kAllGapsRow, left[k + 1], kAllGapsRow);
        platform::setColour(15);
        platform::line(right[k], kSetRow, left[k + 1], kSetRow);
    }
    // The next call takes its part colour from what is current here; leaving 4 or 15 set would
    // draw the following intervals in it.
    platform::setColour(1);
    platform::setLineStyle(platform::LineStyle::solid, 1);
    // Written in pattern order, so a stage of m intervals leaves m * n records for the next one.
    for (int i = 1; i <= n; ++i) writeInterval(newIntervals, parts[static_cast<std::size_t>(i)]);
}

void drawCantorStage(GeneratorState& state) {
    runFileStage(kOldIntervalsFile, kNewIntervalsFile, kIntervalRecordSize,
                 [&](common::RecordFile& oldIntervals, common::RecordFile& newIntervals) {
                     const std::int64_t count = oldIntervals.size();
                     for (std::int64_t i = 0; i < count; ++i) {
                         reportStageProgress(state, i, count);
                         cantorIntervalStep(readInterval(oldIntervals), state, newIntervals);
                     }
                 });
    stageProgressDone(state);
}

void cantorStage(GeneratorState& state) {
    drawCantorStage(state);
    // The number column is in pixels, hence eight character widths.
    drawStageStatus(state, 8 * common::screenMetrics().charWidth, " Nächste Stufe (j/n)?"_cp);
}

}  // namespace generator
