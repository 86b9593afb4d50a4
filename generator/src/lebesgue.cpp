/*
 * Draws the Lebesgue function stage by stage from a file of intervals. Each stage cuts the middle
 * gap out of every old interval, draws the function's constant value over that gap, and writes the
 * two outer parts as input for the next stage. The intervals must stay in order from left to
 * right, because the height is computed from an interval's position in the file. The caller
 * advances stage and doubles lebesgueScale before each call, so that the scale is 2 to the power
 * of the stage.
 */
#include "generator/lebesgue.hpp"

#include <string>

#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "generator/records.hpp"
#include "generator/stage_status.hpp"
#include "platform/clock.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/progress.hpp"

namespace generator {

using platform::literals::operator""_cp;

namespace {
constexpr int kLiftDelayMs = 1000;  // one pixel row per second
}  // namespace

void askLebesgueMode(GeneratorState& state) {
    common::writeLine(" Intervall-Lifting (i) oder stückweise lineare Approximation (s) ?"_cp);
    state.lebesgueLinear = (common::readKeyFrom("is") == 's');
}

// Needs the unit frame of the current window. The last line, in colour 1, is the base from 0 to 1
// on which the stages work.
void drawLebesgueFrame(GeneratorState& state) {
    const common::UnitFrame& f = state.unitFrame;
    platform::clearGraphics();
    common::drawAxes(7, f, common::AxesForm::collage, state.glyphs);
    platform::setColour(7);
    platform::line(f.x1s, f.y0s, f.x1s, f.y1s);
    common::tickHorizontal(f.x1s, f.y1s);
    platform::setColour(1);
    platform::line(f.x0s, f.y0s, f.x1s, f.y0s);
}

// Moves a line up from the axis to height h: each pass paints the present row in colour 15 and the
// row above in colour 1. From row 380 to row 290 the loop ends at row 291, whose pass paints 290.
// Escape sets atOnce, which belongs to the caller, so the remaining gaps of the stage are drawn
// without delay too.
void liftGap(const GeneratorState& state, double h, const IntervalRecord& gap, bool& atOnce) {
    const common::ScreenPoint left = common::worldToScreen(state.window, gap.first, h);
    const int su = left.x;
    const int sv = common::worldToScreen(state.window, gap.second, h).x;
    const int sh = left.y;
    for (int row = state.unitFrame.y0s; row >= sh + 1; --row) {
        platform::setColour(15);
        platform::line(su, row, sv, row);
        platform::setColour(1);
        platform::line(su, row - 1, sv, row - 1);
        if (!atOnce) atOnce = platform::escapeTyped();
        if (!atOnce) platform::delayMs(kLiftDelayMs);
    }
}

void lebesgueIntervalStep(const IntervalRecord& interval, LebesgueProgress& progress, GeneratorState& state,
                          std::int64_t j, common::RecordFile& newIntervals) {
    const double a = interval.first;
    const double b = interval.second;
    const double length = b - a;
    const NodeRecord& first = state.generatorNodes[1];
    const NodeRecord& second = state.generatorNodes[2];
    // The nodes serve as pairs of fractions here, x for the start of a part and y for its end.
    // With 0 to 1/3 and 2/3 to 1, the interval from 0 to 1 leaves the gap from 1/3 to 2/3.
    const IntervalRecord part1{first.x * length + a, first.y * length + a};
    const IntervalRecord part2{second.x * length + a, second.y * length + a};
    progress.gap = IntervalRecord{part1.second, part2.first};
    const double n = state.lebesgueScale;
    const double twoJ = 2.0 * static_cast<double>(j);
    // The height is (2j + 1) / n: 1/2 for the only interval of stage 1, where n is 2, then 1/4 and
    // 3/4 in stage 2, where n is 4.
    const double h = 1 / n + twoJ / n;

    if (!state.lebesgueLinear) {
        // Stage 1 has one interval, so this waits once, with the untouched base line still on the
        // screen.
        if (state.stage == 1) platform::readAnyKey();
        liftGap(state, h, progress.gap, progress.atOnce);
    } else {
        const int y0s = state.unitFrame.y0s;
        auto sx = [&](double x) { return common::worldToScreen(state.window, x, 0).x; };
        auto sy = [&](double y) { return common::worldToScreen(state.window, 0, y).y; };
        // Clears the axis between the previous interval and this one, then draws the constant
        // piece there at 2j / n. In stage 2 with j = 1 that is 1/2, the height the same gap had in
        // stage 1.
        platform::setColour(15);
        platform::line(sx(progress.prevEnd), y0s, sx(a), y0s);
        platform::setColour(1);
        platform::line(sx(progress.prevEnd), sy(twoJ / n), sx(a), sy(twoJ / n));
        // The function climbs by 1 / n over each outer part and is level across the gap between
        // them.
        platform::line(sx(part1.first), sy(twoJ / n), sx(part1.second), sy((twoJ + 1) / n));
        platform::line(sx(part2.first), sy((twoJ + 1) / n), sx(part2.second), sy((twoJ + 2) / n));
        platform::setColour(15);
        platform::line(sx(part1.second), y0s, sx(part2.first), y0s);
        platform::setColour(1);
        platform::line(sx(part1.second), sy((twoJ + 1) / n), sx(part2.first), sy((twoJ + 1) / n));
        progress.prevEnd = b;
    }
    // Writing the left part first keeps the new file sorted, which the heights of the next stage
    // depend on.
    writeInterval(newIntervals, part1);
    writeInterval(newIntervals, part2);
}

void drawLebesgueStage(GeneratorState& state) {
    // The linear form draws the whole curve anew in each stage, whereas lifting adds to the gaps
    // already raised and must keep them.
    if (state.lebesgueLinear) drawLebesgueFrame(state);
    runFileStage(kOldIntervalsFile, kNewIntervalsFile, kIntervalRecordSize,
                 [&](common::RecordFile& oldIntervals, common::RecordFile& newIntervals) {
                     // Made afresh for each stage, so an Escape does not carry over to the next
                     // one.
                     LebesgueProgress progress;
                     const std::int64_t count = oldIntervals.size();
                     for (std::int64_t j = 0; j < count; ++j) {
                         // The lifting takes seconds per interval: every one is reported.
                         platform::reportProgress(0.9 * static_cast<double>(j) / static_cast<double>(count),
                                                  "Stufe " + std::to_string(state.stage));
                         lebesgueIntervalStep(readInterval(oldIntervals), progress, state, j, newIntervals);
                     }
                 });
    stageProgressDone(state);
}

void lebesgueStage(GeneratorState& state) {
    drawLebesgueStage(state);
    // Keys pressed during the slow lifting would otherwise answer the question that follows.
    if (!state.lebesgueLinear) platform::discardTypedAhead();
    drawStageStatus(state, 7 * common::screenMetrics().charWidth, " Nächste Stufe (j/n) ?"_cp);
}

}  // namespace generator
