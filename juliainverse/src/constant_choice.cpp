/*
 * Runs the picture-mode dialogues that fix the numbers a Julia picture starts from. The constant
 * is asked over the parameter overview, its fixed points and period-2 orbit can then be computed
 * and crossed, and an orbit start can be asked below. Both dialogues loop until j and write
 * straight into the caller's variable, so it holds a rejected value until the next entry replaces
 * it. The last key goes to state.lastKey.
 */
#include "juliainverse/constant_choice.hpp"

#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "juliainverse/parameter_overview.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "quadratic/gallery_constants.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/picture_view.hpp"

namespace juliainverse {

namespace {

using platform::literals::operator""_cp;

constexpr int kDialogueColour = 1;
constexpr int kOrbitColour = 9;

// Any other letter, such as g or v, leads to the gallery number.
bool typedConstant(char letter) { return letter == 'k' || letter == 'i' || letter == 'u'; }

// A real typed at (column, row) of the picture (or the clicked coordinate
// of the axis) and shown there with the width and decimals.
double readShownReal(JuliaState& state, platform::PointAxis axis, int column, int y, int width, int decimals,
                     int colour) {
    // Only the drawing is rounded: 0.1234567 appears as 0.123457 with 6 decimals, while the full
    // value is returned.
    const double value = quadratic::readRealInPicture(state.view, axis);
    quadratic::drawNumber(state.view, value, width, decimals, column * state.metrics.charWidth, y, colour);
    return value;
}

}  // namespace

void chooseJuliaConstant(JuliaState& state, quadratic::Complex& c, char letter) {
    const common::ScreenMetrics& m = state.metrics;
    const int w = m.charWidth;
    const int h = m.charHeight;
    // Drawn once, before the loop, so a repeated question keeps the picture and the crosses
    // already on it.
    drawParameterOverview(state);
    char key = 0;
    do {
        platform::setColour(kDialogueColour);
        quadratic::drawText(state.view, "f(z) = z²-l"_cp, 3 * w, 4 * h, kDialogueColour);
        if (typedConstant(letter)) {
            quadratic::drawText(state.view, "c[1] = ", 3 * w, 5 * h, kDialogueColour);
            c.re = readShownReal(state, platform::PointAxis::x, 10, 5 * h, 8, 6, kDialogueColour);
            quadratic::drawText(state.view, "c[2] = ", 3 * w, 6 * h, kDialogueColour);
            c.im = readShownReal(state, platform::PointAxis::y, 10, 6 * h, 8, 6, kDialogueColour);
        } else {
            quadratic::drawText(state.view, "Nummer nr:", 3 * w, 5 * h, kDialogueColour);
            const long nr =
                quadratic::readIntegerInPicture(state.view, 1, kGallerySize, "bitte eine Zahl von 1 bis 16");
            quadratic::drawNumber(state.view, static_cast<double>(nr), 2, 0, 13 * w, 5 * h, kDialogueColour);
            // The table has 17 entries, so numbers 1 to 16 index it directly and slot 0 cannot be
            // chosen.
            c = state.galleryConstants[static_cast<std::size_t>(nr)];
        }
        quadratic::crossAtPoint(state.view, c, 7);
        quadratic::drawText(state.view, "akzeptabel (j/n) ?", 3 * w, 8 * h, kDialogueColour);
        key = common::readKeyFrom("jn");
        state.lastKey = key;
        // Takes in text rows 4 to 8 with the whole dialogue. Overview lines crossing this corner
        // are not redrawn.
        common::clearBox(0, 0, 24 * w, 9 * h);
        // Has to come before the next entry, while c still holds the rejected point.
        if (key == 'n') quadratic::crossAtPoint(state.view, c, 15);
    } while (key != 'j');
}

void drawSpecialPointCrosses(JuliaState& state, const quadratic::Complex& c, quadratic::FixedPointSet& points) {
    // The set must be computed before the crosses are drawn from it, and it stays with the caller
    // afterwards.
    points = quadratic::computeFixedPoints(c);
    quadratic::crossFixedPoints(state.view, c, points);
}

void askOrbitStart(JuliaState& state, quadratic::Complex& z, bool answer) {
    const common::ScreenMetrics& m = state.metrics;
    const int w = m.charWidth;
    const int h = m.charHeight;
    platform::setColour(7);
    quadratic::clearBottomBand();
    // On a no the band is already cleared, but z keeps its earlier value.
    if (!answer) return;
    common::clearBox(0, 11 * h, 26 * w, 16 * h);
    platform::setColour(kOrbitColour);
    auto text = [&](platform::ScreenText bytes, int y) {
        quadratic::drawText(state.view, bytes, 10 * w, y, kOrbitColour);
    };
    char key = 0;
    do {
        text("Orbit-Anfang z:", 11 * h);
        text("z[1] = ", 12 * h);
        z.re = quadratic::readRealInPicture(state.view, platform::PointAxis::x);
        text("z[1] = ", 12 * h);
        quadratic::drawNumber(state.view, z.re, 4, 2, 18 * w, 12 * h, kOrbitColour);
        text("z[2] = ", 13 * h);
        z.im = quadratic::readRealInPicture(state.view, platform::PointAxis::y);
        text("z[2] = ", 13 * h);
        quadratic::drawNumber(state.view, z.im, 4, 2, 18 * w, 13 * h, kOrbitColour);
        text("akzeptabel?", 15 * h);
        quadratic::blinkCrossAtPoint(state.view, z, 14, 9);
        key = common::readKeyFrom("jn");
        state.lastKey = key;
        // Starts at row 12, so the heading on row 11 survives for the next try.
        common::clearBox(0, 12 * h, 23 * w, 16 * h);
        if (key == 'j') {
            // Shows two decimals only; a start of 0.126 reads 0.13 but stays 0.126 in z.
            text("z=(" + platform::formatFixed(z.re, 4, 2) + ";" + platform::formatFixed(z.im, 4, 2) + ")", 12 * h);
        } else {
            quadratic::crossAtPoint(state.view, z, 1);
        }
    } while (key != 'j');
}

}  // namespace juliainverse
