/*
 * Runs the menu loop on one JuliaState that lives for the whole run, so radius, escape time and
 * orbit start chosen for one picture carry over to the next. Each round the menu leaves a letter
 * in state.menuLetter: d prints gallery data, e ends the loop, and the others switch to the
 * graphics screen and go through runGraphicsLetter. Once that returns, the text screen is restored
 * for the next menu.
 */
#include "juliainverse/juliainverse_program.hpp"

#include "common/screen.hpp"
#include "juliainverse/constant_choice.hpp"
#include "juliainverse/gallery_data.hpp"
#include "juliainverse/julia_state.hpp"
#include "juliainverse/main_menu.hpp"
#include "juliainverse/parameter_overview.hpp"
#include "juliainverse/preimage_tree.hpp"
#include "juliainverse/set_iteration.hpp"
#include "juliainverse/status_texts.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/title.hpp"
#include "quadratic/escape_filled_julia.hpp"
#include "quadratic/gallery_constants.hpp"
#include "quadratic/orbit.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace juliainverse {

namespace {

void startJuliaState(JuliaState& state) {
    state.metrics = common::screenMetrics();
    quadratic::applyWindowPreset(state.view, 'b');
    state.escapeRadius = 2.0;
    state.attractiveIndex = 0;
    state.escapeTime = 100;
    state.orbitStart = {0, 0};
    // The gallery number itself is the index, so slot 0 is not filled here and the array needs
    // kGallerySize + 1 places.
    for (int nr = 1; nr <= kGallerySize; ++nr)
        state.galleryConstants[static_cast<std::size_t>(nr)] = quadratic::galleryConstant(nr);
}

// Letters g and k: the filled Julia set of the chosen constant, then orbits
// as long as they are asked for.
void runJuliaPicture(JuliaState& state) {
    // The constant comes first: the parameter overview shown for that dialogue applies preset 'a'
    // to state.view, so 'j' has to be set after it.
    chooseJuliaConstant(state, state.juliaConstant, state.menuLetter);
    quadratic::applyWindowPreset(state.view, 'j');
    // A yes to " Neuer Orbit" goes back to the top: the screen is cleared, the Julia set is drawn
    // afresh and the first question is put again, so earlier orbits do not stay in the picture.
    do {
        platform::clearGraphics();
        const quadratic::FixedPointReport report = quadratic::reportFixedPoints(
            state.view, state.juliaConstant, state.escapeRadius, state.escapeTime, state.specialPoints);
        state.attractive = report.attractive;
        state.attractiveIndex = report.lastAttractive;
        showEscapeStatus(state, state.escapeTime, state.escapeRadius);
        quadratic::drawFilledJulia(state.view, state.escapeRadius, state.escapeTime, state.juliaConstant,
                                   state.specialPoints);
        platform::setColour(common::kTextColour);
        state.answer = quadratic::askYesNo(state.view, "Ausgabe eines Orbits");
        askOrbitStart(state, state.orbitStart, state.answer);
        if (state.answer) {
            (void)quadratic::traceOrbit(state.view, state.juliaConstant, state.orbitStart);
            state.answer = quadratic::askYesNo(state.view, " Neuer Orbit");
        }
    } while (state.answer);
}

void runTree(JuliaState& state) {
    chooseJuliaConstant(state, state.juliaConstant, state.menuLetter);
    quadratic::applyWindowPreset(state.view, 'j');
    preimageTree(state);
}

void runGraphicsLetter(JuliaState& state) {
    common::showGraphicsScreen();
    platform::setColour(1);
    switch (state.menuLetter) {
        case 'g':
        case 'k': runJuliaPicture(state); break;
        case 'i': runSetIteration(state); break;
        case 'o':
            quadratic::zeroOrbit(state.view, state.escapeRadius, state.escapeTime,
                                 [&state](quadratic::QuadraticView&) { drawParameterOverview(state); });
            break;
        // Both letters take the same path here; they differ only in the menuLetter that runTree
        // hands to chooseJuliaConstant.
        case 'u':
        case 'v': runTree(state); break;
        case 'z':
            drawParameterOverview(state);
            state.lastKey = platform::readAnyKey();
            break;
        default: break;
    }
}

}  // namespace

int runJuliaInverseProgram() {
    common::startGraphics();
    JuliaState state;
    startJuliaState(state);
    for (;;) {
        showJuliaMenu(state);
        if (state.menuLetter == 'd') {
            showGalleryData(state);
        } else if (state.menuLetter != 'e') {
            runGraphicsLetter(state);
        }
        // This also runs for e, so the closing key is awaited on the text screen.
        common::showTextScreen();
        if (state.menuLetter == 'e') break;
    }
    state.lastKey = platform::readKey();
    return 0;
}

}  // namespace juliainverse
