#include "generator/curve_stage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/screen.hpp"
#include "generator/division_point.hpp"
#include "generator/records.hpp"
#include "generator/stage_status.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"

namespace generator {

using platform::literals::operator""_cp;

// The start point (-1, 0) is not stored; every stage supplies it from kCurveStart.
void startNodeFile() {
    common::RecordFile file(kOldNodesFile, kNodeRecordSize);
    file.create();
    writeNode(file, kCurveEnd);
    file.close();
}

bool curveStageFitsTheReals(const GeneratorState& state) {
    const int n = std::clamp<int>(state.segmentCount, 0, kMaxGeneratorSegments);
    double reach = 0;   // the farthest node from a segment's start, in lengths
    double growth = 0;  // the longest generator segment, in lengths
    NodeRecord previous{0, 0};
    for (int i = 1; i <= n; ++i) {
        const NodeRecord& node = state.generatorNodes[static_cast<std::size_t>(i)];
        reach = std::max(reach, std::hypot(node.x, node.y));
        growth = std::max(growth, std::hypot(node.x - previous.x, node.y - previous.y));
        previous = node;
    }
    // Stage 0: the segment (0, 0)-(1, 0).
    return stageEndsFitTheReals(1, 1, reach, growth, state.stage);
}

int classColour(std::int64_t c) {
    static constexpr std::array<int, 9> kColours = {1, 4, 2, 5, 3, 8, 9, 10, 12};
    if (c < 0 || c >= static_cast<std::int64_t>(kColours.size())) return -1;
    return kColours[static_cast<std::size_t>(c)];
}

// With total 16 and 2 colours, q is 8, so segment 9 has class 1. Detailed with total 81 and 2
// colours, q is 40 and run 20: segment 25 has class 1 and segment 41 is back at 0. A remainder
// spills into an extra class: total 10 with 4 colours gives segment 9 class 4.
std::int64_t segmentClass(std::int64_t drawnCount, std::int64_t total, int colourCount, bool detailed) {
    if (colourCount < 1) return 0;
    const std::int64_t q = total / colourCount;
    if (q <= 0) return 0;
    if (!detailed) return (drawnCount - 1) / q;
    const std::int64_t run = q / colourCount;
    if (run <= 0) return 0;
    return ((drawnCount - 1) % q) / run;
}

// run_ is computed from q_, so q_ must stay declared before it.
ColourClassCounter::ColourClassCounter(std::int64_t total, int colourCount, bool detailed)
    : q_(colourCount >= 1 ? total / colourCount : 0),
      run_(colourCount >= 1 ? q_ / colourCount : 0),
      detailed_(detailed) {}

// Returns the class held before the step, so it must be called exactly once per segment, in
// drawing order.
std::int64_t ColourClassCounter::next() {
    const std::int64_t result = class_;
    if (!detailed_) {
        if (q_ > 0 && ++inClass_ == q_) {
            inClass_ = 0;
            ++class_;
        }
    } else if (q_ > 0 && run_ > 0) {
        // The cycle end is tested first, because q_ need not be a multiple of run_; with 7 and 2
        // the classes run 0, 0, 1, 1, 2, 2, 3 and then restart at 0.
        if (++inCycle_ == q_) {
            inCycle_ = 0;
            inClass_ = 0;
            class_ = 0;
        } else if (++inClass_ == run_) {
            inClass_ = 0;
            ++class_;
        }
    }
    return result;
}

// For n = 3 the third segment of each group is skipped, and once the second digit is 2 the whole
// third group is: of 9 segments 1, 2, 4 and 5 are drawn.
void advanceOpenEndCounter(int n, OpenEndCounter& counter, bool& drawNext) {
    auto& d = counter.digits;
    drawNext = true;
    ++d[0];
    std::int32_t largest = 0;
    // Stops before the last digit, which only receives carries; the limit below keeps it from
    // overflowing.
    for (std::size_t i = 0; i + 1 < d.size(); ++i) {
        if (d[i] == n) {
            if (d[i + 1] < std::numeric_limits<std::int32_t>::max()) ++d[i + 1];
            d[i] = 0;
        }
        largest = std::max(largest, d[i]);
    }
    drawNext = largest < n - 1;
}

namespace {

// What one node-form stage carries from segment to segment.
struct CurveStageRun {
    const GeneratorState& state;
    std::array<NodeRecord, kMaxGeneratorSegments + 1> generator;
    int n = 0;
    bool endsAtOne = true;  // generator node n is (1, 0), so Bn = Q
    ColourClassCounter classes;
    std::int64_t drawnCount = 0;
    bool drawNext = true;
    OpenEndCounter counter;
    common::RecordFile& newNodes;

    common::ScreenPoint toScreen(const NodeRecord& p) const { return common::worldToScreen(state.window, p.x, p.y); }
};

void drawDivisionMark(common::ScreenPoint at) {
    common::drawThickCross(at.x, at.y, 6);  // restores colour and line style
    platform::readAnyKey();
}

// A node of "oldnodes": its value, its stored bytes and its screen position.
struct StoredNode {
    NodeRecord point;
    std::array<std::uint8_t, kNodeRecordSize> bytes{};
    common::ScreenPoint screen;
};

// Replaces the segment PQ by the generator (mirrored when flip), draws the
// drawable new segments and appends the new nodes B1..Bn. When the
// generator ends at (1, 0), Bn is Q itself: it is stored with Q's bytes and
// drawn at Q's screen position, so the polygon closes exactly at every node.
void replaceSegment(CurveStageRun& run, const StoredNode& p, const StoredNode& q, bool flip) {
    const GeneratorState& state = run.state;
    const double dx = q.point.x - p.point.x;
    const double dy = q.point.y - p.point.y;
    const double length = std::sqrt(dy * dy + dx * dx);
    // A segment of length 0 is replaced by copies of its point.
    const double cosine = length > 0 ? dx / length : 1.0;
    const double sine = length > 0 ? dy / length : 0.0;
    common::ScreenPoint previous = p.screen;
    for (int i = 1; i <= run.n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        common::ScreenPoint current = q.screen;
        if (i < run.n || !run.endsAtOne) {
            const double gx = run.generator[k].x;
            const double gy = flip ? -run.generator[k].y : run.generator[k].y;
            // Turns, scales and shifts the generator node. From (-1, 0) to (1, 0) the length is 2
            // and the cosine 1, so (0.5, 0.2887) lands on (0, 0.577).
            const NodeRecord b{p.point.x + length * (gx * cosine - gy * sine),
                               p.point.y + length * (gx * sine + gy * cosine)};
            writeNode(run.newNodes, b);
            current = run.toScreen(b);
        } else {
            run.newNodes.write(q.bytes.data());
        }
        // Undrawn segments still have their nodes written, since the next stage needs all n per
        // segment to keep the counter digits aligned.
        if (run.drawNext) {
            ++run.drawnCount;
            if (state.stage > 1) {
                const int colour = classColour(run.classes.next());
                // Beyond the ninth class the previous colour stays in use.
                if (colour >= 0) platform::setColour(colour);
            }
            platform::line(previous.x, previous.y, current.x, current.y);
            // The index counts drawn segments from 0, so index 8 marks the start of the ninth; -1
            // never matches.
            if (run.drawnCount - 1 == state.divisionIndex) drawDivisionMark(previous);
        }
        if (state.openEnd) advanceOpenEndCounter(run.n, run.counter, run.drawNext);
        previous = current;
    }
}

// Every segment of the polygon in `oldNodes` (from the start point to each
// stored node in turn) replaced by the generator.
void replaceEverySegment(const GeneratorState& state, common::RecordFile& oldNodes, common::RecordFile& newNodes) {
    CurveStageRun run{state,
                      state.generatorNodes,
                      std::clamp<int>(state.segmentCount, 0, kMaxGeneratorSegments),
                      true,
                      ColourClassCounter(state.segmentTotal, state.colourCount, state.detailedPattern),
                      0,
                      true,
                      {},
                      newNodes};
    const NodeRecord& last = run.generator[static_cast<std::size_t>(run.n)];
    run.endsAtOne = (last.x == 1 && last.y == 0);
    bool flip = state.dragonMode && state.stage > 1;
    StoredNode p;
    p.point = kCurveStart;
    p.screen = run.toScreen(p.point);
    StoredNode q;
    const std::int64_t count = oldNodes.size();
    for (std::int64_t i = 0; i < count; ++i) {
        reportStageProgress(state, i, count);
        oldNodes.read(q.bytes.data());
        q.point = NodeRecord{common::getReal(q.bytes.data()), common::getReal(q.bytes.data() + 6)};
        q.screen = run.toScreen(q.point);
        replaceSegment(run, p, q, flip);
        if (state.dragonMode) flip = !flip;
        p = q;
    }
}

}  // namespace

void drawCurveStage(GeneratorState& state) {
    if (state.divisionParameter > 0) {
        NAdicExpansion expansion = nAdicExpansion(state.divisionParameter, state.effectiveSegments, state.stage);
        state.divisionIndex = expansion.index;
        state.divisionDigits = std::move(expansion.digits);
    } else {
        state.divisionIndex = -1;
        state.divisionDigits.clear();
    }
    runFileStage(kOldNodesFile, kNewNodesFile, kNodeRecordSize,
                 [&](common::RecordFile& oldNodes, common::RecordFile& newNodes) {
                     // Once both files are open: one that cannot be made keeps the picture before.
                     platform::clearGraphics();
                     replaceEverySegment(state, oldNodes, newNodes);
                 });
    stageProgressDone(state);
}

void curveStage(GeneratorState& state) {
    drawCurveStage(state);
    const int charWidth = common::screenMetrics().charWidth;
    // Tests the same condition as the drawing, so the digits shown belong to this stage.
    if (state.divisionParameter > 0) {
        drawStageStatus(state, 7 * charWidth, " Nächste Stufe (j/n) ?"_cp, "; x ≈ "_cp + state.divisionDigits);
    } else {
        drawStageStatus(state, 7 * charWidth, " Nächste Stufe (j/n) ?"_cp);
    }
}

}  // namespace generator
