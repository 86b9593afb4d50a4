#include "escapetime/escapetime_program.hpp"

#include <string>

#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "escapetime/apfel_explorer.hpp"
#include "escapetime/escape_pictures.hpp"
#include "escapetime/escapetime_state.hpp"
#include "escapetime/julia_choice.hpp"
#include "escapetime/main_menu.hpp"
#include "escapetime/picture_store.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "quadratic/escape_filled_julia.hpp"
#include "quadratic/orbit.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace escapetime {
namespace {

// After an orbit: " Neuer Orbit, Juliamenge, weiter (o/j/w)?" until one of
// the three keys (kept as lastKey). One column further left than the other
// bottom questions, so that its last character fits the row.
char askAfterOrbit(EscapeTimeState& state) {
    const auto& m = state.metrics;
    quadratic::clearBottomBand();
    quadratic::drawText(state.view, " Neuer Orbit, Juliamenge, weiter (o/j/w)?", 39 * m.charWidth,
                        m.maxY - 2 * m.charHeight, 7);
    state.lastKey = common::readKeyFrom("ojw");
    quadratic::clearBottomBand();
    return state.lastKey;
}

// Letter j: the escape-time picture of the chosen c, orbits on it, and the
// picture again on j.
void runJuliaEscapeLoop(EscapeTimeState& state) {
    chooseJuliaConstant(state, state.juliaConstant);
    quadratic::applyWindowPreset(state.view, 'j');
    const PixelRect wholeScreen{0, state.metrics.maxX, 0, state.metrics.maxY};
    bool stay = true;
    do {
        platform::clearGraphics();
        drawJuliaEscape(state, state.maxIterations, wholeScreen, state.escapeRadius, state.juliaConstant);
        bool furtherOrbit = false;
        do {
            stay = true;
            furtherOrbit = quadratic::enterOrbitStart(state.view, state.orbitStart);
            if (furtherOrbit) {
                furtherOrbit = false;
                quadratic::traceOrbit(state.view, state.juliaConstant, state.orbitStart);
                const char key = askAfterOrbit(state);
                if (key == 'o') furtherOrbit = true;
                if (key == 'j') stay = false;
            }
        } while (furtherOrbit);
    } while (!stay);
}

// Letter m: the filled Julia set of the chosen c, orbits on it, and the
// picture again on j.
void runJuliaSetLoop(EscapeTimeState& state) {
    chooseJuliaConstant(state, state.juliaConstant);
    quadratic::applyWindowPreset(state.view, 'j');
    do {
        platform::clearGraphics();
        quadratic::FixedPointSet points;
        quadratic::drawFilledJulia(state.view, state.escapeRadius, state.maxIterations, state.juliaConstant, points);
        do {
            if (quadratic::enterOrbitStart(state.view, state.orbitStart)) {
                quadratic::traceOrbit(state.view, state.juliaConstant, state.orbitStart);
                askAfterOrbit(state);
            } else {
                state.lastKey = 'w';
            }
        } while (state.lastKey != 'j' && state.lastKey != 'w');
    } while (state.lastKey == 'j');
}

void runZeroOrbit(EscapeTimeState& state) {
    quadratic::zeroOrbit(state.view, state.escapeRadius, state.maxIterations, [&state](quadratic::QuadraticView&) {
        // The orbit's prompts clear the wide bottom band at once, so a note
        // about a recomputed overview stands on the row above it.
        const std::string note = showOverview(state);
        const auto& m = state.metrics;
        if (!note.empty()) quadratic::drawText(state.view, note, m.charWidth, m.maxY - 4 * m.charHeight, 7);
    });
}

void dispatch(EscapeTimeState& state) {
    const auto& m = state.metrics;
    switch (state.menuLetter) {
        case 'a':
            quadratic::applyWindowPreset(state.view, 'a');
            apfelExplorer(state, state.colourMode);
            break;
        case 'f':
            drawEscapeMap(state, state.escapeRadius, state.maxIterations,
                          PixelRect{m.charWidth, m.maxX - m.charWidth, m.charHeight, m.maxY - 2 * m.charHeight});
            break;
        case 'g': juliaGallery(state, state.retrievePicture, state.storePicture); break;
        case 'j': runJuliaEscapeLoop(state); break;
        case 'm': runJuliaSetLoop(state); break;
        case 'o': runZeroOrbit(state); break;
        default:  // s: the browser ran inside the menu
            break;
    }
}

}  // namespace

int runEscapeTimeProgram() {
    common::startGraphics();
    EscapeTimeState state;
    state.metrics = common::screenMetrics();
    quadratic::applyWindowPreset(state.view, 'b');
    state.orbitStart = EscapeTimeState::zeroStart;
    do {
        mainMenu(state);
        if (state.menuLetter != 'e') {
            common::showGraphicsScreen();
            platform::setColour(1);
            dispatch(state);
        }
        common::showTextScreen();
    } while (state.menuLetter != 'e');
    (void)platform::readAnyKey();
    return 0;
}

}  // namespace escapetime
