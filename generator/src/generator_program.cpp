#include "generator/generator_program.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "common/fatal_error.hpp"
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
#include "platform/progress.hpp"
#include "platform/title.hpp"

namespace generator {

namespace {

void enterPicture() {
    common::showGraphicsScreen();
    // Background and pen go together: the Lebesgue stages draw in 15 to erase and in 1 to show.
    platform::setBackgroundColour(15);
    platform::setColour(1);
}

// Before every stage: the stage's files must fit on the disk with room to
// spare, and its end points (nodes) must fit the stored reals. Otherwise the
// status line says why, only n is offered, and the picture stays; returns
// false then.
enum class StoredValues { unchecked, cantor, curve };

bool nextStageFits(GeneratorState& state, const char* oldFile, const char* newFile, std::size_t recordSize, int growth,
                   int numberColumn, StoredValues values = StoredValues::unchecked) {
    const std::uint64_t bytes =
        stageBytesNeeded(oldFile, newFile, recordSize, static_cast<std::uint64_t>(std::max(growth, 0)));
    std::string reason = common::nextStageRoomRefusal(bytes);
    if (reason.empty() && ((values == StoredValues::cantor && !cantorStageFitsTheReals(state)) ||
                           (values == StoredValues::curve && !curveStageFitsTheReals(state))))
        reason = platform::toCp437("Die Zahlen der nächsten Stufe sind für die Dateien zu groß");
    if (reason.empty()) return true;
    refuseNextStage(state, numberColumn * common::screenMetrics().charWidth, reason);
    return false;
}

// A picture's stages, from its start file on. A scratch file that cannot
// be made, written, grown or read (a full disk, a directory or a pipe at its
// name) ends the stages, not the program: the picture stays as far as it
// was drawn, the status line says why, and only n (back to the menu) is
// read. A new picture writes its start file afresh, so no half-written file
// is ever read.
template <class Stages>
void runStagesSurvivingFileFaults(GeneratorState& state, int numberColumn, const Stages& stages) {
    try {
        const common::SurvivableFileFaults survivable;
        stages();
    } catch (const common::FileFault& fault) {
        platform::endProgress();
        refuseNextStage(state, numberColumn * common::screenMetrics().charWidth, "Stufe abgebrochen: " + fault.brief);
    }
}

void nextStage(GeneratorState& state) {
    // Holds at the largest value, because signed overflow would be undefined.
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
    runStagesSurvivingFileFaults(state, 7, [&] {
        if (segmentForm) {
            startSegmentFile(state.generatorNumber);
            drawSegmentFile(state);
        } else {
            startNodeFile();
        }
        const int growth = std::clamp<int>(state.segmentCount, 0, kMaxGeneratorSegments);
        do {
            const bool fits =
                segmentForm ? nextStageFits(state, kOldSegmentsFile, kNewSegmentsFile, kSegmentRecordSize, growth, 7)
                            : nextStageFits(state, kOldNodesFile, kNewNodesFile, kNodeRecordSize, growth, 7,
                                            StoredValues::curve);
            if (!fits) break;
            nextStage(state);
            platform::setTitle("Generatorkurve, Stufe " + std::to_string(state.stage));
            state.segmentTotal = saturatingProduct(state.segmentTotal, state.effectiveSegments);
            if (segmentForm)
                segmentCurveStage(state);
            else
                curveStage(state);
        } while (state.stageAnswer != 'n');
    });
}

void runCantorPicture(GeneratorState& state) {
    enterPicture();
    setGeneratorWindow(state, state.generatorNumber);
    state.stage = 0;
    runStagesSurvivingFileFaults(state, 8, [&] {
        startIntervalFile(-1, 1);
        const int growth = std::clamp<int>(state.segmentCount, 0, kMaxCantorIntervals);
        do {
            if (!nextStageFits(state, kOldIntervalsFile, kNewIntervalsFile, kIntervalRecordSize, growth, 8,
                               StoredValues::cantor))
                break;
            nextStage(state);
            platform::setTitle("Cantor-Menge, Stufe " + std::to_string(state.stage));
            cantorStage(state);
        } while (state.stageAnswer != 'n');
    });
}

void runLebesguePicture(GeneratorState& state) {
    enterPicture();
    setGeneratorWindow(state, kLebesgueWindow);
    drawLebesgueFrame(state);
    state.stage = 0;
    runStagesSurvivingFileFaults(state, 7, [&] {
        startIntervalFile(0, 1);
        state.generatorNodes[1] = NodeRecord{0, 1.0 / 3.0};
        state.generatorNodes[2] = NodeRecord{2.0 / 3.0, 1};
        state.lebesgueScale = 1;
        do {
            if (!nextStageFits(state, kOldIntervalsFile, kNewIntervalsFile, kIntervalRecordSize, 2, 7)) break;
            nextStage(state);
            platform::setTitle("Lebesgue-Funktion, Stufe " + std::to_string(state.stage));
            state.lebesgueScale *= 2;
            lebesgueStage(state);
        } while (state.stageAnswer != 'n');
    });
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
                // changeWindow receives the window alone, so the frame derived from it has to be
                // renewed here.
                state.unitFrame = common::unitFrameOf(state.window);
                break;
            case 'd':
                enterSimilarityFactors(state);
                computeDimension(state);
                showDimensionResult(state);
                break;
            default: break;
        }
        // Comes before the test for e, so the program also ends on the text screen.
        common::showTextScreen();
        if (state.menuLetter == 'e') return 0;
    }
}

}  // namespace generator
