/*
 * Draws curves that are kept as separate segments, each with both its end points. A start file is
 * written and drawn first; every stage then replaces each old segment by a scaled and turned copy
 * of the generator, draws the copies and writes them to the new file. The caller must have raised
 * stage and segmentTotal before a stage begins, since line style and colour classes depend on
 * them.
 */
#include "generator/segment_stage.hpp"

#include <algorithm>
#include <cmath>

#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "generator/catalogue.hpp"
#include "generator/curve_stage.hpp"
#include "generator/records.hpp"
#include "generator/stage_status.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"

namespace generator {

using platform::literals::operator""_cp;

// A number other than these two leaves the file without records.
void startSegmentFile(int k) {
    common::RecordFile file(kOldSegmentsFile, kSegmentRecordSize);
    file.create();
    if (k == kKochIsland) {
        // An equilateral triangle hanging below its first side and run through clockwise. The
        // order of the end points matters: the generator's positive y side lies to the left of a
        // segment's direction, which is outside the triangle here.
        const double depth = -std::sqrt(3.0) / 2;
        writeSegment(file, SegmentRecord{0, 0, 1, 0});
        writeSegment(file, SegmentRecord{1, 0, 0.5, depth});
        writeSegment(file, SegmentRecord{0.5, depth, 0, 0});
    } else if (k == kShortFractalCurve) {
        writeSegment(file, SegmentRecord{0, 0, 1, 0});
    }
    file.close();
}

namespace {

void drawWorldSegment(const common::WorldWindow& w, const SegmentRecord& s) {
    const common::ScreenPoint from = common::worldToScreen(w, s.x1, s.y1);
    const common::ScreenPoint to = common::worldToScreen(w, s.x2, s.y2);
    platform::line(from.x, from.y, to.x, to.y);
}

}  // namespace

void drawSegmentFile(const GeneratorState& state) {
    common::RecordFile file(kOldSegmentsFile, kSegmentRecordSize);
    file.openExisting();
    const std::int64_t count = file.size();
    for (std::int64_t i = 0; i < count; ++i) drawWorldSegment(state.window, readSegment(file));
    file.close();
}

void replaceSegmentBySegments(const SegmentRecord& segment, std::int64_t c, const GeneratorState& state,
                              common::RecordFile& newSegments) {
    // Keeps the index within the arrays, whose entries are used from 1 on.
    const int n = std::clamp<int>(state.segmentCount, 0, kMaxGeneratorSegments);
    const double dx = segment.x2 - segment.x1;
    const double dy = segment.y2 - segment.y1;
    const double length = std::sqrt(dy * dy + dx * dx);
    // A segment of length zero has no direction; the substitute avoids a division by zero, and all
    // its parts fall on its start point.
    const double cosine = length > 0 ? dx / length : 1.0;
    const double sine = length > 0 ? dy / length : 0.0;
    // Scales by the length, turns into the segment's direction and shifts to its start. For a
    // segment from (1, 0) to (1, 2), with length 2, cosine 0 and sine 1, the generator point (0.5,
    // 0.5) lands on (0, 1).
    auto place = [&](double gx, double gy, double& x, double& y) {
        x = segment.x1 + length * (gx * cosine - gy * sine);
        y = segment.y1 + length * (gx * sine + gy * cosine);
    };
    std::array<SegmentRecord, kMaxGeneratorSegments + 1> parts{};
    for (int r = 1; r <= n; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const SegmentRecord& g = state.generatorSegments[k];
        place(g.x1, g.y1, parts[k].x1, parts[k].y1);
        place(g.x2, g.y2, parts[k].x2, parts[k].y2);
    }
    for (int r = 1; r <= n; ++r) {
        if (state.stage > 1) {
            // A negative value leaves the current colour, which from the second record on is the
            // one set at the end of the previous call.
            const int colour = classColour(c);
            if (colour >= 0) platform::setColour(colour);
        } else if (state.stage == 1) {
            platform::setLineStyle(platform::LineStyle::solid, 2);
            platform::setColour(1);
        }
        drawWorldSegment(state.window, parts[static_cast<std::size_t>(r)]);
    }
    // Undoes the thick line of stage 1, which would otherwise carry over to whatever is drawn
    // next.
    platform::setLineStyle(platform::LineStyle::solid, 1);
    // The next segment of a class without a colour of its own is drawn in
    // the colour whose index is the class number.
    platform::setColour(static_cast<int>(c % 16));
    for (int r = 1; r <= n; ++r) writeSegment(newSegments, parts[static_cast<std::size_t>(r)]);
}

void drawSegmentCurveStage(GeneratorState& state) {
    const int n = std::clamp<int>(state.segmentCount, 0, kMaxGeneratorSegments);
    runFileStage(kOldSegmentsFile, kNewSegmentsFile, kSegmentRecordSize,
                 [&](common::RecordFile& oldSegments, common::RecordFile& newSegments) {
                     // Once both files are open: one that cannot be made keeps the picture before.
                     platform::clearGraphics();
                     // The axes have to come after the clearing, which would wipe them out.
                     if (state.generatorNumber == kShortFractalCurve) {
                         common::drawAxes(7, state.unitFrame, common::AxesForm::collage, state.glyphs);
                     }
                     std::int64_t count = 0;
                     const std::int64_t records = oldSegments.size();
                     for (std::int64_t i = 0; i < records; ++i) {
                         reportStageProgress(state, i, records);
                         // With n = 4 the first record counts as 4 and the second as 8, so all
                         // parts of one old segment share a class and a colour.
                         count += n;  // the segments generated so far, this record's included
                         const std::int64_t c = segmentClass(count, state.segmentTotal, state.colourCount, false);
                         replaceSegmentBySegments(readSegment(oldSegments), c, state, newSegments);
                     }
                 });
    stageProgressDone(state);
}

void segmentCurveStage(GeneratorState& state) {
    drawSegmentCurveStage(state);
    // Comes last, because its wipe of the bottom rows also removes any part of the curve that
    // reaches into them.
    drawStageStatus(state, 7 * common::screenMetrics().charWidth, " Nächste Stufe (j/n) ?"_cp);
}

}  // namespace generator
