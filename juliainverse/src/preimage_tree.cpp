#include "juliainverse/preimage_tree.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/console_dialogue.hpp"
#include "common/record_file.hpp"
#include "common/world_mapping.hpp"
#include "juliainverse/status_texts.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/progress.hpp"
#include "platform/title.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/escape_workers.hpp"
#include "quadratic/fixed_points.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/picture_view.hpp"

namespace juliainverse {

namespace {

using platform::literals::operator""_cp;
using quadratic::Complex;
using quadratic::kComplexRecordSize;

// Points read from "oldjulia" at a time; the stage's memory is this buffer
// and the twice as large one of the images, whatever the stage.
constexpr std::size_t kChunkPoints = std::size_t{1} << 16;
// Points of a chunk per work item of the worker threads.
constexpr std::size_t kPartPoints = std::size_t{1} << 12;

void writePoints(const char* name, const std::vector<Complex>& points) {
    common::RecordFile file(name, kComplexRecordSize);
    file.create();
    std::vector<std::uint8_t> bytes(points.size() * kComplexRecordSize);
    for (std::size_t i = 0; i < points.size(); ++i)
        quadratic::putComplex(&bytes[i * kComplexRecordSize], points[i], name);
    file.writeRecords(bytes.data(), points.size());
    file.close();
}

// "newjulia" into a recreated "oldjulia", byte for byte, through the record
// files: every failure with its own reason (a full disk as such, where the
// system's copy reports a short copy as a hardware fault).
void copyNewIntoOld() { common::copyRecordFile(kNewTreeFile, kOldTreeFile, kComplexRecordSize); }

// "Stufe:" with the stage number on the last text row.
void drawStageNumber(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const int y = m.maxY - m.charHeight;
    quadratic::drawText(state.view, "Stufe:", m.charWidth, y, common::kTextColour);
    quadratic::drawNumber(state.view, state.stage, 2, 0, 9 * m.charWidth, y, common::kTextColour);
}

// The question after a stage; when the next stage would not fit on the
// disk, the reason and only n.
char askNextStage(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const int y = m.maxY - m.charHeight;
    drawStageNumber(state);
    if (nextTreeStageFits()) {
        quadratic::drawText(state.view, "weiter (j/n) ?", m.maxX - 15 * m.charWidth, y, common::kTextColour);
        return common::readKeyFrom("jn");
    }
    return refuseStageForRoom(state, y);
}

// Instead of the question: the stage number, the reason on the row above
// and only n.
char refuseTreeStage(JuliaState& state, const std::string& refusal) {
    const common::ScreenMetrics& m = state.metrics;
    quadratic::clearBottomBand();
    drawStageNumber(state);
    return refuseStageForFault(state, m.maxY - m.charHeight, m.maxY - 2 * m.charHeight, refusal);
}

}  // namespace

Complex preimageBranch0(const Complex& z, const Complex& c) {
    return quadratic::principalSqrt({z.re + c.re, z.im + c.im});
}

std::array<Complex, 2> preimages(const Complex& z, const Complex& c) {
    const Complex w = preimageBranch0(z, c);
    return {w, Complex{-w.re, -w.im}};
}

bool nextTreeStageFits() {
    const std::uint64_t points = common::regularFileBytes(kOldTreeFile) / kComplexRecordSize;
    const std::uint64_t nextFile = 2 * points * kComplexRecordSize;
    const std::uint64_t present = common::regularFileBytes(kOldTreeFile) + common::regularFileBytes(kNewTreeFile);
    const std::uint64_t needed = 2 * nextFile;
    return common::enoughFreeSpaceFor(needed > present ? needed - present : 0);
}

void preimageTreeStage(JuliaState& state) {
    const Complex c = state.juliaConstant;
    const common::WorldWindow& window = state.view.window;
    const common::AxisMapper columns(state.metrics.maxX, window.xmin, window.xmax);
    const common::AxisMapper rows(state.metrics.maxY, window.ymin, window.ymax);
    const std::string label = "Stufe " + std::to_string(state.stage);
    const std::uint64_t total = common::regularFileBytes(kOldTreeFile) / kComplexRecordSize;
    std::uint64_t done = 0;
    common::RecordFile oldPoints(kOldTreeFile, kComplexRecordSize);
    oldPoints.openExisting();
    common::RecordFile newPoints(kNewTreeFile, kComplexRecordSize);
    newPoints.create();
    std::vector<std::uint8_t> in(kChunkPoints * kComplexRecordSize);
    std::vector<std::uint8_t> out(2 * kChunkPoints * kComplexRecordSize);
    std::vector<platform::PlotPixel> pixels(2 * kChunkPoints);
    quadratic::EscapeWorkers& workers = quadratic::escapeWorkers();
    for (;;) {
        // Reading, mapping and writing are most of a stage, the copy into
        // the old file the rest.
        platform::reportProgress(total == 0 ? 0 : 0.8 * static_cast<double>(done) / static_cast<double>(total), label);
        const std::size_t count = oldPoints.readRecords(in.data(), kChunkPoints);
        if (count == 0) break;
        done += count;
        // The images of points first..last - 1 of the chunk go to records
        // and pixels 2i and 2i + 1, so the parts can be done on every core
        // and the file order stays that of the points.
        const auto parts = static_cast<int>((count + kPartPoints - 1) / kPartPoints);
        const auto work = [&](int part) {
            const std::size_t first = static_cast<std::size_t>(part) * kPartPoints;
            const std::size_t last = std::min(count, first + kPartPoints);
            for (std::size_t i = first; i < last; ++i) {
                const std::array<Complex, 2> images = preimages(quadratic::getComplex(&in[i * kComplexRecordSize]), c);
                for (std::size_t k = 0; k < 2; ++k) {
                    pixels[2 * i + k] = {columns.column(images[k].re), rows.row(images[k].im), 1};
                    quadratic::putComplex(&out[(2 * i + k) * kComplexRecordSize], images[k], kNewTreeFile);
                }
            }
        };
        workers.run(parts, work, [](int) { return true; });
        platform::plotPixels(std::span<const platform::PlotPixel>(pixels.data(), 2 * count));
        newPoints.writeRecords(out.data(), 2 * count);
    }
    newPoints.close();
    oldPoints.close();
    platform::reportProgress(0.8, label);
    copyNewIntoOld();
    platform::reportProgress(1, label);
    platform::refreshScreen();
}

void preimageTree(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    platform::clearGraphics();
    quadratic::drawAxes(state.view, common::kTextColour);
    state.stage = 0;
    const quadratic::FixedPointReport report = quadratic::reportFixedPoints(
        state.view, state.juliaConstant, state.escapeRadius, state.escapeTime, state.specialPoints);
    state.attractive = report.attractive;
    state.attractiveIndex = report.lastAttractive;
    quadratic::drawText(state.view, "Fixpunkt Nummer k =", m.charWidth, m.maxY - 2 * m.charHeight, common::kTextColour);
    const auto k = static_cast<int>(quadratic::readIntegerInPicture(state.view, 1, 4, "bitte eine Zahl von 1 bis 4"));
    const Complex z = state.specialPoints.point(k);
    showFixedPointStatus(state, k);
    const std::array<Complex, 2> first = preimages(z, state.juliaConstant);
    // A file that cannot be made, written or grown ends the stages: the
    // points drawn so far stay, the reason and only n.
    std::string refusal;
    char key = 0;
    if (!runStageFileWork([&] { writePoints(kOldTreeFile, {first[0], first[1]}); }, refusal)) {
        key = refuseTreeStage(state, refusal);
    } else if (!nextTreeStageFits()) {
        quadratic::clearBottomBand();
        key = askNextStage(state);
    }
    while (key != 'n') {
        quadratic::clearBottomBand();
        ++state.stage;
        platform::setTitle("Urbildbaum, Stufe " + std::to_string(state.stage));
        key = runStageFileWork([&] { preimageTreeStage(state); }, refusal) ? askNextStage(state)
                                                                           : refuseTreeStage(state, refusal);
    }
}

}  // namespace juliainverse
