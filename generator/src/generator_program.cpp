#include "generator/generator_program.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "common/record_file.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "generator/cantor.hpp"
#include "generator/catalogue.hpp"
#include "generator/curve_stage.hpp"
#include "generator/dimension_dialogue.hpp"
#include "generator/generator_state.hpp"
#include "generator/generator_window.hpp"
#include "generator/lebesgue.hpp"
#include "generator/main_menu.hpp"
#include "generator/records.hpp"
#include "generator/segment_stage.hpp"
#include "generator/stage_status.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/title.hpp"

namespace generator {

namespace {

void enterPicture() {
    common::showGraphicsScreen();
    platform::setBackgroundColour(15);
    platform::setColour(1);
}

// Before every stage: the stage's files must fit on the disk with room to
// spare, and (for Cantor pictures) its end points must fit the stored reals.
// Otherwise the status line says why, only n is offered, and the picture
// stays; returns false then.
bool nextStageFits(GeneratorState& state, const char* oldFile, const char* newFile, std::size_t recordSize, int growth,
                   int numberColumn, bool cantorValues = false) {
    const std::uint64_t bytes =
        stageBytesNeeded(oldFile, newFile, recordSize, static_cast<std::uint64_t>(std::max(growth, 0)));
    std::string reason;
    if (!common::enoughFreeSpaceFor(bytes)) {
        // Rounded up, in kB below 1 MB (a small disk needs no more).
        const std::uint64_t needed = common::freeSpaceNeededFor(bytes);
        const auto roundedUp = [needed](unsigned shift) {
            return (needed >> shift) + ((needed & ((std::uint64_t{1} << shift) - 1)) != 0 ? 1 : 0);
        };
        const std::string amount = needed < (std::uint64_t{1} << 20) ? std::to_string(roundedUp(10)) + " kB"
                                                                     : std::to_string(roundedUp(20)) + " MB";
        reason = "Zu wenig Platz auf dem Datenträger für die nächste Stufe (" + amount + " nötig)";
    } else if (cantorValues && !cantorStageFitsTheReals(state)) {
        reason = "Die Zahlen der nächsten Stufe sind für die Dateien zu groß";
    } else {
        return true;
    }
    refuseNextStage(state, numberColumn * common::screenMetrics().charWidth, platform::toCp437(reason));
    return false;
}

void nextStage(GeneratorState& state) {
    if (state.stage < std::numeric_limits<std::int32_t>::max()) ++state.stage;
}

// Letters a and g: a curve, stage by stage.
void runCurvePicture(GeneratorState& state) {
    const bool catalogueChoice = (state.menuLetter == 'a');
    state.effectiveSegments = static_cast<std::int16_t>(state.segmentCount - (state.openEnd ? 1 : 0));
    state.stage = 0;
    state.segmentTotal = 1;
    if (catalogueChoice) setGeneratorWindow(state, state.generatorNumber);
    enterPicture();
    const bool segmentForm = catalogueChoice && isSegmentGenerator(state.generatorNumber);
    if (segmentForm) {
        startSegmentFile(state.generatorNumber);
        drawSegmentFile(state);
    } else {
        startNodeFile();
    }
    const int growth = std::clamp<int>(state.segmentCount, 0, kMaxGeneratorSegments);
    do {
        const bool fits = segmentForm
                              ? nextStageFits(state, kOldSegmentsFile, kNewSegmentsFile, kSegmentRecordSize, growth, 7)
                              : nextStageFits(state, kOldNodesFile, kNewNodesFile, kNodeRecordSize, growth, 7);
        if (!fits) break;
        nextStage(state);
        platform::setTitle("Generatorkurve, Stufe " + std::to_string(state.stage));
        state.segmentTotal = saturatingProduct(state.segmentTotal, state.effectiveSegments);
        if (segmentForm)
            segmentCurveStage(state);
        else
            curveStage(state);
    } while (state.stageAnswer != 'n');
}

void runCantorPicture(GeneratorState& state) {
    enterPicture();
    setGeneratorWindow(state, state.generatorNumber);
    startIntervalFile(-1, 1);
    state.stage = 0;
    const int growth = std::clamp<int>(state.segmentCount, 0, kMaxCantorIntervals);
    do {
        if (!nextStageFits(state, kOldIntervalsFile, kNewIntervalsFile, kIntervalRecordSize, growth, 8, true)) break;
        nextStage(state);
        platform::setTitle("Cantor-Menge, Stufe " + std::to_string(state.stage));
        cantorStage(state);
    } while (state.stageAnswer != 'n');
}

void runLebesguePicture(GeneratorState& state) {
    enterPicture();
    setGeneratorWindow(state, kLebesgueWindow);
    drawLebesgueFrame(state);
    startIntervalFile(0, 1);
    state.generatorNodes[1] = NodeRecord{0, 1.0 / 3.0};
    state.generatorNodes[2] = NodeRecord{2.0 / 3.0, 1};
    state.stage = 0;
    state.lebesgueScale = 1;
    do {
        if (!nextStageFits(state, kOldIntervalsFile, kNewIntervalsFile, kIntervalRecordSize, 2, 7)) break;
        nextStage(state);
        platform::setTitle("Lebesgue-Funktion, Stufe " + std::to_string(state.stage));
        state.lebesgueScale *= 2;
        lebesgueStage(state);
    } while (state.stageAnswer != 'n');
}

}  // namespace

int runGeneratorProgram() {
    common::startGraphics();
    GeneratorState state;
    startGeneratorState(state);
    for (;;) {
        showGeneratorMenu(state);
        switch (state.menuLetter) {
            case 'a':
            case 'g': runCurvePicture(state); break;
            case 'c': runCantorPicture(state); break;
            case 'l': runLebesguePicture(state); break;
            case 'b':
                changeWindow(state.window);
                state.unitFrame = common::unitFrameOf(state.window);
                break;
            case 'd':
                enterSimilarityFactors(state);
                computeDimension(state);
                showDimensionResult(state);
                break;
            default: break;
        }
        common::showTextScreen();
        if (state.menuLetter == 'e') return 0;
    }
}

}  // namespace generator
