/*
 * Lets the user pick the constant c of a Julia set on the overview picture, as a kiss point from a
 * fraction l/k, as two typed numbers, or by number from the marked gallery constants. Prompts,
 * echoes and questions share one text row near the bottom, and the candidate blinks as a cross
 * until it is accepted or refused. Crosses are placed through the view's window, so the overview's
 * window has to stay set until the choice is made. chooseJuliaConstant leaves the switch to preset
 * j to its caller, while juliaGallery makes it itself and goes on to the filled Julia set and its
 * orbits.
 */
#include "escapetime/julia_choice.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/console_dialogue.hpp"
#include "common/real48.hpp"
#include "common/screen.hpp"
#include "escapetime/apfel_explorer.hpp"
#include "escapetime/picture_files.hpp"
#include "escapetime/picture_store.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/escape_filled_julia.hpp"
#include "quadratic/gallery_constants.hpp"
#include "quadratic/orbit.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace escapetime {
namespace {

using namespace platform::literals;

// With maxY 479 and characters 16 high this is 447, which leaves the row below free for refusals
// and notes.
int promptRow(const EscapeTimeState& state) { return state.metrics.maxY - 2 * state.metrics.charHeight; }

// Columns count characters, not pixels: column 60 with characters 8 wide starts at x = 480.
void text(EscapeTimeState& state, platform::ScreenText bytes, int column, int y) {
    quadratic::drawText(state.view, bytes, column * state.metrics.charWidth, y, common::kTextColour);
}

void number(EscapeTimeState& state, double value, int width, int decimals, int column, int y) {
    quadratic::drawNumber(state.view, value, width, decimals, column * state.metrics.charWidth, y, common::kTextColour);
}

// The note of a recomputed overview stays on the row below the prompts.
void showNote(EscapeTimeState& state, const std::string& note) {
    if (!note.empty()) quadratic::showRefusal(state.view, note);
}

// The value of c as drawn after its entry, then "akzeptabel? (j/n)" with
// the blinking cross; true when accepted.
bool acceptConstant(EscapeTimeState& state, const quadratic::Complex& c) {
    const int y = promptRow(state);
    text(state, "akzeptabel? (j/n)", 60, y);
    quadratic::blinkCrossAtPoint(state.view, c, 7, 14);
    return common::readKeyFrom("jn") == 'j';
}

// Asks for l and k until the point is accepted. c is overwritten on each try, so a refused value
// does not bring the earlier one back.
void chooseKissPoint(EscapeTimeState& state, quadratic::Complex& c) {
    const int y = promptRow(state);
    for (;;) {
        quadratic::clearBottomBand();
        text(state, "phi=2pil/k: l = ", 1, y);
        const long l = quadratic::readIntegerInPicture(state.view, -32768, 32767,
                                                       "l: eine ganze Zahl von -32768 bis 32767, bitte."_cp);
        text(state, std::to_string(l) + ", k = ", 17, y);
        long k = 0;
        // Only k is asked again after a 0; l and its echo stay.
        for (;;) {
            k = quadratic::readIntegerInPicture(state.view, -32768, 32767,
                                                "k: eine ganze Zahl von -32768 bis 32767, nicht 0, bitte."_cp);
            if (k != 0) break;
            quadratic::showRefusal(state.view, "k = 0 geht nicht: durch k wird geteilt."_cp);
        }
        // Takes away the message about k = 0 that an earlier try may have left.
        quadratic::clearRefusal(state.view);
        text(state, std::to_string(k), 26, y);
        c = kissPoint(l, k);
        quadratic::clearBottomBand();
        text(state, "c[1] =", 1, y);
        // The columns fit together: the number takes 8 to 15, the nine characters of the next
        // label start at 17, and the second number follows at 26.
        number(state, c.re, 8, 6, 8, y);
        text(state, "; c[2] = ", 17, y);
        number(state, c.im, 8, 6, 26, y);
        if (acceptConstant(state, c)) return;
        // The refused cross is drawn over in colour 15 before the next try.
        quadratic::crossAtPoint(state.view, c, 15);
        quadratic::clearBottomBand();
    }
}

void typeConstant(EscapeTimeState& state, quadratic::Complex& c) {
    const auto& m = state.metrics;
    const int y = promptRow(state);
    for (;;) {
        quadratic::clearBottomBand();
        text(state, "c[1] =", 1, y);
        c.re = quadratic::readRealInPicture(state.view, platform::PointAxis::x);
        number(state, c.re, 8, 6, 8, y);
        text(state, "; c[2] = ", 17, y);
        c.im = quadratic::readRealInPicture(state.view, platform::PointAxis::y);
        number(state, c.im, 8, 6, 26, y);
        const bool accepted = acceptConstant(state, c);
        // Stands before the test so that the top left corner is cleared on either answer.
        common::clearBox(0, 0, 24 * m.charWidth, 9 * m.charHeight);
        if (accepted) return;
        quadratic::crossAtPoint(state.view, c, 15);
        quadratic::clearBottomBand();
    }
}

// The overview with the top left corner cleared; the note when it had to
// be computed.
std::string overviewForChoice(EscapeTimeState& state) {
    const std::string note = showOverview(state);
    // The corner is cleared only after the overview is on the screen, as the picture would
    // otherwise cover it again.
    common::clearBox(0, 0, 15 * state.metrics.charWidth, 2 * state.metrics.charHeight);
    return note;
}

void markGalleryConstants(EscapeTimeState& state) {
    const auto& m = state.metrics;
    const auto& constants = quadratic::galleryConstants();
    // Numbers shown to the user start at 1, the array at 0, hence i - 1 below.
    for (int i = 1; i <= quadratic::kGalleryConstantCount; ++i) {
        const common::ScreenPoint p =
            quadratic::worldToScreenPoint(state.view, constants[static_cast<std::size_t>(i - 1)]);
        common::drawCross(p.x, p.y, 3);
        // Labels point away from row y0s. With characters 16 high and y0s at 240, a cross at 100
        // has its label at 80 and one at 300 at 320; a cross on the row itself is labelled below.
        const int labelY = p.y < state.view.frame.y0s ? p.y - m.charHeight - 4 : p.y + m.charHeight + 4;
        // Starting one character to the left centres the two-digit field on the cross.
        quadratic::drawNumber(state.view, i, 2, 0, p.x - m.charWidth, labelY, common::kTextColour);
    }
    platform::setColour(1);
}

// Returns a number from 1 to kGalleryConstantCount; on n the question starts again.
int chooseGalleryNumber(EscapeTimeState& state, const std::string& note) {
    const int y = promptRow(state);
    for (;;) {
        quadratic::clearBottomBand();
        text(state, "Wahl von c nr.:", 1, y);
        // Repeated in each round, after the band has been cleared.
        showNote(state, note);
        const int nr =
            static_cast<int>(quadratic::readIntegerInPicture(state.view, 1, quadratic::kGalleryConstantCount));
        number(state, nr, 2, 0, 18, y);
        // At column 60 like the other acceptance questions, so that it fits the row.
        text(state, "akzeptabel? (j/n)", 60, y);
        quadratic::blinkCrossAtPoint(state.view, quadratic::galleryConstant(nr), 14, 4);
        if (common::readKeyFrom("jn") == 'j') return nr;
    }
}

}  // namespace

// The point c = (e^(2i phi) - 2 e^(i phi)) / 4 for phi = 2 pi l/k, which lies on a cardioid. l = 0
// gives (-0.25, 0); l = 1, k = 2 gives phi = pi and so (1 + 2) / 4 = 0.75 with an imaginary part
// near 0. A negative k mirrors the point in the real axis. k must not be 0, which chooseKissPoint
// rules out before calling.
quadratic::Complex kissPoint(long l, long k) {
    // Uses 2 pi at the precision of a 48-bit real, while the rest is computed in double.
    const double twoPi = common::roundToReal48(2 * std::numbers::pi);
    const double phi = (static_cast<double>(l) * twoPi) / static_cast<double>(k);
    return {(std::cos(2 * phi) - 2 * std::cos(phi)) / 4, (std::sin(2 * phi) - 2 * std::sin(phi)) / 4};
}

// Returns only once a constant has been accepted, and writes it to c. The overview is then still
// on the screen, so the caller sets the Julia window before drawing.
void chooseJuliaConstant(EscapeTimeState& state, quadratic::Complex& c) {
    const std::string note = overviewForChoice(state);
    for (;;) {
        quadratic::clearBottomBand();
        text(state, "grid, kuss, weiter (g/k/w)?", 1, promptRow(state));
        showNote(state, note);
        switch (common::readKeyFrom("gkw")) {
            // The grid is only an aid: the question comes again, with the note restored.
            case 'g': quadratic::drawGrid(state.view); break;
            case 'k': chooseKissPoint(state, c); return;
            default: typeConstant(state, c); return;
        }
    }
}

// With retrieve the stored overview serves as the map and store is not looked at; otherwise the
// picture is drawn anew and saved only if store is set. The chosen c stays local, so
// state.juliaConstant is not changed.
void juliaGallery(EscapeTimeState& state, bool retrieve, bool store) {
    std::string note;
    if (retrieve) {
        note = overviewForChoice(state);
    } else {
        quadratic::applyWindowPreset(state.view, 'a');
        // The picture is stored, and marked, in the window it was drawn in
        // (a window of its own with f), not in the preset it leaves behind.
        quadratic::setWindow(state.view, apfelExplorer(state, state.colourMode));
        if (store && saveOverview(state, kOverviewName, state.view.window))
            text(state, "Bild abgespeichert unter \"apfel\"", 1, state.metrics.charHeight);
    }
    // The crosses come after saving, so they are not part of the stored picture.
    markGalleryConstants(state);
    const quadratic::Complex c = quadratic::galleryConstant(chooseGalleryNumber(state, note));
    // Not before the choice, because the crosses are placed through the overview's window.
    quadratic::applyWindowPreset(state.view, 'j');
    quadratic::Complex start;
    for (;;) {
        platform::clearGraphics();
        quadratic::FixedPointSet points;
        quadratic::drawFilledJulia(state.view, state.escapeRadius, state.maxIterations, c, points);
        if (!quadratic::enterOrbitStart(state.view, start)) return;
        quadratic::traceOrbit(state.view, c, start);
        // On yes the loop clears the screen and computes the set again, so each orbit stands alone
        // on a new picture.
        if (!quadratic::askYesNo(state.view, " Neuer Orbit")) return;
    }
}

}  // namespace escapetime
