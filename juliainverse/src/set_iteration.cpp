/*
 * Iterates the inverse of z² - c on a set of pixels, with the screen itself as the store of the
 * set. setIterationStart lights a disc; each later stage scans the lit pixels, writes both
 * preimages of each to the stage file, clears the screen and plots the file. runSetIteration asks
 * for constant and radii, then alternates room check, question and step until the answer is no or
 * a refusal ends it. Since a stage reads its input off the screen, text and axes must be gone from
 * the scanned rows before it starts.
 */
#include "juliainverse/set_iteration.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "common/console_dialogue.hpp"
#include "common/fatal_error.hpp"
#include "common/record_batch.hpp"
#include "common/record_file.hpp"
#include "common/stage_engine.hpp"
#include "common/world_mapping.hpp"
#include "juliainverse/constant_choice.hpp"
#include "juliainverse/preimage_tree.hpp"
#include "juliainverse/status_texts.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/progress.hpp"
#include "platform/title.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/escape_count.hpp"
#include "quadratic/fixed_points.hpp"
#include "quadratic/orbit.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/picture_view.hpp"
#include "quadratic/window_presets.hpp"

namespace juliainverse {

namespace {

using platform::literals::operator""_cp;
using quadratic::Complex;

// The first preimage off the screen in a stage: a note below the scanned
// rows and a key.
void waitForOffScreenKey(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const int y = m.maxY - m.charHeight;
    quadratic::drawText(state.view, "Urbildpunkt außerhalb des Bildschirms - Taste"_cp, m.charWidth, y,
                        common::kTextColour);
    platform::refreshScreen();
    (void)platform::readAnyKey(platform::KeyPrompt::shown);
    common::clearBox(0, y, m.maxX, m.maxY);
}

void drawTaste(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    quadratic::drawText(state.view, "Taste", 70 * m.charWidth, m.maxY - 2 * m.charHeight, common::kTextColour);
    state.lastKey = platform::readAnyKey(platform::KeyPrompt::shown);
}

void clearFromColumn(const JuliaState& state, int column) {
    const common::ScreenMetrics& m = state.metrics;
    common::clearBox(column * m.charWidth, m.maxY - 2 * m.charHeight, m.maxX, m.maxY);
}

// startSetOf relies on the flags and points stored here, so this has to run before the start set
// is tested or drawn.
void reportSpecialPoints(JuliaState& state) {
    const quadratic::FixedPointReport report = quadratic::reportFixedPoints(
        state.view, state.juliaConstant, state.escapeRadius, state.escapeTime, state.specialPoints);
    state.attractive = report.attractive;
    state.attractiveIndex = report.lastAttractive;
}

// The initial set: the disc of radius r around 0, less the disc of radius
// r0 around an attractive fixed point (index 1 or 2; 0: no hole).
struct StartSet {
    Complex centre;
    double r = 0, r0 = 0;
    std::int16_t holeIndex = 0;
    // Both edges belong to the set. With r0 = 0 the hole therefore removes nothing, not even the
    // centre, because a distance of 0 still satisfies >= 0.
    bool contains(const Complex& z) const {
        return quadratic::modulus(z) <= r && (holeIndex == 0 || quadratic::modulus(z - centre) >= r0);
    }
};

// If both fixed points are attractive, the first one gets the hole. The flags count from 0 but the
// points from 1, so attractive[1] leads to point(2).
StartSet startSetOf(const JuliaState& state) {
    StartSet set;
    set.r = state.escapeRadius;
    set.r0 = state.innerRadius;
    if (state.attractive[0] || state.attractive[1]) {
        set.holeIndex = static_cast<std::int16_t>(state.attractive[0] ? 1 : 2);
        set.centre = state.specialPoints.point(set.holeIndex);
    }
    return set;
}

// The rows a stage scans.
int firstScannedRow(const common::ScreenMetrics& m) { return std::max<int>(m.charHeight, 0); }
// With maxY = 479 and characters 8 pixels high, rows 8 to 463 are scanned; row 463 is also where
// the prompts of runSetIteration begin.
int lastScannedRow(const common::ScreenMetrics& m) { return std::min<int>(m.maxY - 2 * m.charHeight, platform::kMaxY); }
int lastScannedColumn(const common::ScreenMetrics& m) { return std::min<int>(m.maxX, platform::kMaxX); }

// The stage file is recreated, so its present bytes count as room: 1000 bytes over an old file of
// 600 need 400 more. The comparison keeps the unsigned difference from wrapping when the new file
// is smaller.
bool stageFileFits(std::uint64_t records) {
    const std::uint64_t bytes = records * common::kPixelRecordSize;
    const std::uint64_t present = common::regularFileBytes(common::kStageFileName);
    return common::enoughFreeSpaceFor(bytes > present ? bytes - present : 0);
}

// A radius typed on the bottom row and shown after its prompt.
double readRadius(JuliaState& state, int shownAtColumn) {
    const double value = quadratic::readRealInPicture(state.view);
    const common::ScreenMetrics& m = state.metrics;
    quadratic::drawNumber(state.view, value, 3, 1, shownAtColumn * m.charWidth, m.maxY - 2 * m.charHeight,
                          common::kTextColour);
    return value;
}

}  // namespace

// Counts with the same bounds and the same test as setIterationStart, one record per point; a
// change to either loop has to be made in both.
bool setIterationStartFits(const JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const StartSet set = startSetOf(state);
    std::uint64_t records = 0;
    for (int i = 0; i <= m.maxX; ++i)
        for (int j = 0; j <= m.maxY; ++j)
            if (set.contains(quadratic::pixelToWorld(state.view.window, m, i, j))) ++records;
    return stageFileFits(records);
}

// Counts the lit pixels in the rows and columns setIterationStep scans. Each yields two records,
// on the screen or off it, hence 2 * lit.
bool setIterationStepFits(const JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const int firstRow = firstScannedRow(m);
    const int lastRow = lastScannedRow(m);
    // Without a row to scan, the column buffer below would end at or before firstRow and the
    // iterator range would be invalid.
    if (lastRow < firstRow) return stageFileFits(0);
    std::vector<std::uint8_t> column(static_cast<std::size_t>(lastRow + 1));
    std::uint64_t lit = 0;
    for (int i = 0; i <= lastScannedColumn(m); ++i) {
        platform::readColumn(i, column);
        lit += static_cast<std::uint64_t>(
            std::count_if(column.begin() + firstRow, column.end(), [](std::uint8_t p) { return p != 0; }));
    }
    return stageFileFits(2 * lit);
}

// Needs the view preset, both radii and the fixed points in place. It leaves the chosen hole in
// state, where the closing circles take holeUsed from.
void setIterationStart(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const StartSet set = startSetOf(state);
    state.holeUsed = set.holeIndex != 0;
    state.attractiveIndex = set.holeIndex;
    // The picture is the set (the stages scan the screen): a stage file that
    // cannot be written stops the records, not the drawing.
    common::DeferredFileFault records;
    common::RecordFile file(common::kStageFileName, common::kPixelRecordSize);
    records.run([&] { file.create(); });
    common::RecordBatch batch(file);
    std::vector<platform::PlotPixel> lit;
    for (int i = 0; i <= m.maxX; ++i) {
        platform::reportProgress(static_cast<double>(i) / (m.maxX + 1), "Startmenge");
        for (int j = 0; j <= m.maxY; ++j) {
            if (!set.contains(quadratic::pixelToWorld(state.view.window, m, i, j))) continue;
            lit.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), 1});
        }
        records.run([&] {
            for (const platform::PlotPixel& p : lit) batch.add(p.x, p.y, p.colour);
        });
        platform::plotPixels(lit);
        lit.clear();
    }
    records.run([&] {
        batch.flush();
        file.close();
    });
    platform::reportProgress(1, "Startmenge");
    platform::refreshScreen();
    // Raised only now, a stored fault reaches runStageFileWork after the whole start set has been
    // drawn.
    records.rethrow();
}

// The images go to the file first and to the screen only after the scan: plotted at once, they
// would light pixels in columns still to be read and be mapped again within the same stage.
// Nothing is needed from the previous file, since the input is the screen, where every colour but
// 0 counts as a point.
void setIterationStep(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const common::WorldWindow& w = state.view.window;
    const common::UnitFrame& f = state.view.frame;
    const Complex c = state.juliaConstant;
    const double dx = (w.xmax - w.xmin) / m.maxX;
    const double dy = (w.ymax - w.ymin) / m.maxY;
    const int lastColumn = lastScannedColumn(m);
    const int firstRow = firstScannedRow(m);
    const int lastRow = lastScannedRow(m);
    const auto maxX = static_cast<std::uint16_t>(m.maxX);
    const auto maxY = static_cast<std::uint16_t>(m.maxY);
    const common::AxisMapper columns(m.maxX, w.xmin, w.xmax);
    const common::AxisMapper rows(m.maxY, w.ymin, w.ymax);
    bool waited = false;
    const std::string label = "Stufe " + std::to_string(state.stage);
    common::RecordFile file(common::kStageFileName, common::kPixelRecordSize);
    file.create();
    {
        common::RecordBatch batch(file);
        std::vector<std::uint8_t> column(static_cast<std::size_t>(lastRow + 1));
        for (int i = 0; i <= lastColumn; ++i) {
            // The scan is most of a stage; the replot is the last tenth.
            platform::reportProgress(0.9 * i / (lastColumn + 1), label);
            platform::readColumn(i, column);
            // Coordinates are counted from the pixel of the origin. Rows grow downwards, so y
            // takes the difference the other way round: y0s = 240, j = 200 and dy = 0.01 give y =
            // 0.4.
            const double x = (i - f.x0s) * dx;
            for (int j = firstRow; j <= lastRow; ++j) {
                if (column[static_cast<std::size_t>(j)] == 0) continue;
                const double y = (f.y0s - j) * dy;
                const std::array<Complex, 2> branches = preimages({x, y}, c);
                for (int k = 0; k < 2; ++k) {
                    const std::int16_t px = columns.column(branches[k].re);
                    const std::int16_t py = rows.row(branches[k].im);
                    // The unsigned casts test both edges with one comparison: -1 becomes 65535 and
                    // exceeds maxX. The flag limits the note to one per stage.
                    if (!waited && (static_cast<std::uint16_t>(px) > maxX || static_cast<std::uint16_t>(py) > maxY)) {
                        waited = true;
                        waitForOffScreenKey(state);
                    }
                    // Off-screen images are recorded too, which keeps the file at the size
                    // setIterationStepFits reckoned with. Colours 1 and 2 tell the two roots
                    // apart, and neither is 0, so the next scan finds both.
                    batch.add(px, py, static_cast<std::int16_t>(k + 1));
                }
            }
        }
        batch.flush();
    }
    file.close();
    platform::reportProgress(0.9, label);
    // A file fault during the scan leaves the function before this line, so the previous stage's
    // picture is still standing.
    platform::clearGraphics();
    file.openExisting();
    common::plotRecordFile(file);
    file.close();
    platform::reportProgress(1, label);
    platform::refreshScreen();
}

void drawRadiusCircles(JuliaState& state, const Complex& centre, double r, double r0, bool holeUsed) {
    const common::WorldWindow& w = state.view.window;
    const int saved = platform::colour();
    platform::setColour(4);
    // The column of xmin + r is the distance r in pixels from the left edge: with a window from -2
    // to 2 across 640 columns, r = 1 gives about 160.
    platform::circle(state.view.frame.x0s, state.view.frame.y0s, common::worldToScreenX(w.xmin, w.xmax, w.xmin + r));
    if (holeUsed) {
        const common::ScreenPoint p = quadratic::worldToScreenPoint(state.view, centre);
        platform::circle(p.x, p.y, common::worldToScreenX(w.xmin, w.xmax, w.xmin + r0));
    }
    platform::setColour(saved);
}

void runSetIteration(JuliaState& state) {
    const common::ScreenMetrics& m = state.metrics;
    const int bottomRow = m.maxY - 2 * m.charHeight;
    // The loop raises the number before showing it, so the start set appears as stage 0.
    state.stage = -1;
    // Reset because r0 is asked for only with an attractive fixed point; otherwise the value of an
    // earlier run would remain.
    state.innerRadius = 0;
    state.attractiveIndex = 0;
    chooseJuliaConstant(state, state.juliaConstant, 'i');
    platform::clearGraphics();
    reportSpecialPoints(state);
    quadratic::applyWindowPreset(state.view, 'j');

    quadratic::drawText(state.view, "Außenradius r = "_cp, m.charWidth, bottomRow, common::kTextColour);
    state.escapeRadius = readRadius(state, 18);
    if (state.attractive[0] || state.attractive[1]) {
        quadratic::drawText(state.view, ", Innen-Radius r0 = ", 21 * m.charWidth, bottomRow, common::kTextColour);
        state.innerRadius = readRadius(state, 40);
    }
    quadratic::clearBottomBand();
    showRadiusStatus(state, state.attractiveIndex, state.escapeRadius, state.innerRadius);
    state.answer = quadratic::askYesNo(state.view, "weiter");

    // The radius status stands in rows that the stages scan; left there, its letters would be
    // iterated as points.
    platform::clearGraphics();
    // A stage file that cannot be made, written or grown ends the stages,
    // not the program: the picture as far as it was drawn, the reason on
    // the last row and only n; the stage number stays that of the last
    // stage drawn.
    std::string refusal;
    bool fits = setIterationStartFits(state);
    // If the start set does not fit, nothing is drawn, and the loop goes straight to the refusal
    // for lack of room.
    if (fits) (void)runStageFileWork([&] { setIterationStart(state); }, refusal);
    do {
        ++state.stage;
        quadratic::drawText(state.view, "Stufe", m.charWidth, bottomRow, common::kTextColour);
        quadratic::drawNumber(state.view, state.stage, 3, 0, 7 * m.charWidth, bottomRow, common::kTextColour);
        if (!refusal.empty()) {
            state.answer = refuseStageForFault(state, bottomRow, m.maxY - m.charHeight, refusal) != 'n';
        } else {
            // Once false, fits stays false and the screen is not counted again.
            fits = fits && setIterationStepFits(state);
            state.answer =
                fits ? quadratic::askYesNo(state.view, "weiter") : refuseStageForRoom(state, bottomRow) != 'n';
        }
        if (state.answer) {
            // The prompt begins on the last scanned row, so it has to be wiped before the step
            // reads the screen.
            quadratic::clearBottomBand();
            platform::setTitle("Urbildmenge, Stufe " + std::to_string(state.stage));
            // Makes up for the increment at the loop's top: if the step after stage 2 fails, the
            // number drops to 1 and is shown as 2 again beside the reason.
            if (!runStageFileWork([&] { setIterationStep(state); }, refusal)) --state.stage;
        }
    } while (state.answer);

    quadratic::clearBottomBand();
    // Axes and status are drawn only now that no further stage will read the screen.
    quadratic::drawAxes(state.view, common::kTextColour);
    clearFromColumn(state, 60);
    drawTaste(state);
    showRadiusStatus(state, state.attractiveIndex, state.escapeRadius, state.innerRadius);
    clearFromColumn(state, 40);
    drawTaste(state);

    if (state.stage <= 0) {
        drawSpecialPointCrosses(state, state.juliaConstant, state.specialPoints);
    } else {
        reportSpecialPoints(state);
        drawRadiusCircles(state, state.specialPoints.point(state.attractiveIndex), state.escapeRadius,
                          state.innerRadius, state.holeUsed);
    }

    clearFromColumn(state, 40);
    quadratic::drawText(state.view, "Periodenpunkte (j/n) ?", 55 * m.charWidth, bottomRow, common::kTextColour);
    state.lastKey = common::readKeyFrom("jn");
    if (state.lastKey == 'j') (void)quadratic::traceOrbit(state.view, state.juliaConstant, state.zeroPoint);
    quadratic::clearBottomBand();
    drawTaste(state);
}

}  // namespace juliainverse
