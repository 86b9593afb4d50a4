#include "generator/generator_program.hpp"

#include <cstdint>
#include <limits>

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
#include "generator/segment_stage.hpp"
#include "platform/graphics.hpp"

namespace generator {

namespace {

void enterPicture() {
    common::showGraphicsScreen();
    platform::setBackgroundColour(15);
    platform::setColour(1);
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
    do {
        nextStage(state);
        state.segmentTotal = saturatingProduct(state.segmentTotal, state.effectiveSegments);
        if (segmentForm) segmentCurveStage(state); else curveStage(state);
    } while (state.stageAnswer != 'n');
}

void runCantorPicture(GeneratorState& state) {
    enterPicture();
    setGeneratorWindow(state, state.generatorNumber);
    startIntervalFile(-1, 1);
    state.stage = 0;
    do {
        nextStage(state);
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
        nextStage(state);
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
