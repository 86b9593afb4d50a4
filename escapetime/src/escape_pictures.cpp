/*
 * Draws two kinds of escape-time picture over a pixel rectangle, one over the parameter plane and
 * one over the Julia plane of a fixed c, and holds each until a key comes. Both pack the current
 * window, r, numits and c into one job and differ in plane, inside colour and title. The map
 * applies its own window preset, but the Julia picture uses whatever window the caller has set, so
 * preset j must be applied before it.
 */
#include "escapetime/escape_pictures.hpp"

#include "common/console_dialogue.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/title.hpp"
#include "quadratic/escape_kernel.hpp"
#include "quadratic/escape_picture.hpp"
#include "quadratic/fixed_points.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace escapetime {
namespace {

// "Taste" at the right of the bottom row in the colour, then one key.
void awaitKey(EscapeTimeState& state, int colour) {
    const auto& m = state.metrics;
    quadratic::clearBottomBand();
    quadratic::drawText(state.view, "Taste", 70 * m.charWidth, m.maxY - m.charHeight, colour);
    (void)platform::readAnyKey(platform::KeyPrompt::shown);
}

// Every pixel of the rectangle counted in the plane and plotted in colour
// count mod 16 when it escapes, else in insideColour.
void plotCounts(const EscapeTimeState& state, quadratic::EscapePlane plane, double r, std::int16_t numits,
                const quadratic::Complex& c, const PixelRect& pixels, int insideColour) {
    quadratic::EscapeJob job;
    job.plane = plane;
    job.window = state.view.window;
    job.r = r;
    job.numits = numits;
    job.c = c;
    quadratic::EscapeColours colours;
    colours.insideColour = insideColour;
    // The corners go over as x1, y1, x2, y2, while the program fills its own rectangles with both
    // x limits first, so they are copied by name.
    quadratic::plotEscapePicture(job, quadratic::PixelRect{pixels.x1, pixels.y1, pixels.x2, pixels.y2}, colours,
                                 plane == quadratic::EscapePlane::julia ? platform::ScreenText("Julia-Menge")
                                                                        : platform::ScreenText("Fluchtzeiten"));
}

}  // namespace

void drawEscapeMap(EscapeTimeState& state, double r, std::int16_t numits, const PixelRect& pixels) {
    platform::setBackgroundColour(0);
    platform::setTitle("Fluchtzeiten");
    quadratic::applyWindowPreset(state.view, 'f');
    plotCounts(state, quadratic::EscapePlane::parameter, r, numits, {}, pixels, 0);
    // The last pixel plotted becomes the Julia constant; an empty rectangle has none and leaves
    // the old constant standing.
    if (pixels.x1 <= pixels.x2 && pixels.y1 <= pixels.y2)
        state.juliaConstant = quadratic::pixelToWorld(state.view.window, pixels.x2, pixels.y2);
    awaitKey(state, 15);
    // Background 0 holds only while the map is shown.
    platform::setBackgroundColour(15);
}

void drawJuliaEscape(EscapeTimeState& state, std::int16_t numits, const PixelRect& pixels, double r,
                     const quadratic::Complex& c) {
    const auto& m = state.metrics;
    platform::setBackgroundColour(15);
    platform::setTitle("Julia-Menge");
    plotCounts(state, quadratic::EscapePlane::julia, r, numits, c, pixels, 1);
    (void)platform::readAnyKey();
    quadratic::clearBottomBand();
    // Ending at column 80, so that the question mark is on the screen.
    quadratic::drawText(state.view, "Info (j/n) ?", 68 * m.charWidth, m.maxY - m.charHeight, 7);
    // On n the fixed points are neither reported nor marked, and only the closing key is awaited.
    if (common::readKeyFrom("jn") == 'j') {
        quadratic::clearBottomBand();
        quadratic::reportFixedPoints(state.view, c, r, numits, state.fixedPointSet);
        quadratic::markFixedPoints(state.view, c, state.fixedPointSet);
    }
    awaitKey(state, 7);
}

}  // namespace escapetime
