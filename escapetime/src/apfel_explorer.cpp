/*
 * Draws the parameter plane and runs the key loop over the finished picture. A world rectangle
 * becomes a clamped pixel range, which goes with the current window, r and numits to the
 * escape-time plotter; a status line and a key wait follow. The keys share the window in the
 * state: new corners or the preset replace it, and later drawings, the Verhulst picture and
 * storing read it. Keys that need a new picture only change the settings and raise a flag, and the
 * drawing happens at the top of the next round.
 */
#include "escapetime/apfel_explorer.hpp"

#include <string>

#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "escapetime/picture_store.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/title.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/escape_filled_julia.hpp"
#include "quadratic/escape_picture.hpp"
#include "quadratic/orbit.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_entry.hpp"
#include "quadratic/window_presets.hpp"

namespace escapetime {

using platform::literals::operator""_cp;

namespace {

constexpr int kSetColour = 1;
constexpr int kVerhulstColour = 4;

// Converts with the window current at the time of the call, so a column kept across a change of
// window no longer fits.
int screenX(const EscapeTimeState& state, double x) {
    return common::worldToScreenX(state.view.window.xmin, state.view.window.xmax, x);
}
int screenY(const EscapeTimeState& state, double y) {
    return common::worldToScreenY(state.view.window.ymin, state.view.window.ymax, y);
}

// The screen rectangle of a drawing: the rectangle's pixels clamped to a
// margin of 2 characters, and 2 more when the drawing is neither mirrored
// nor a detail.
struct PixelRange {
    int xa, xb, ya, yb;
};

// The top of the rectangle gives ya and the bottom yb, because rows count downwards. With 8-pixel
// characters and maxX 639 the columns are held to 16..623. A rectangle outside the window comes
// out inverted (xa > xb or ya > yb), so callers must expect an empty range.
PixelRange pixelRangeOf(const EscapeTimeState& state, const DetailRect& rect, const ApfelStyle& style) {
    const auto& m = state.metrics;
    const int w = m.charWidth;
    const int h = m.charHeight;
    PixelRange p{screenX(state, rect.left), screenX(state, rect.right), screenY(state, rect.top),
                 screenY(state, rect.bottom)};
    if (2 * w >= p.xa) p.xa = 2 * w;
    if (m.maxX - 2 * w <= p.xb) p.xb = m.maxX - 2 * w;
    if (m.maxY - 2 * h <= p.yb) p.yb = m.maxY - 2 * h;
    if (2 * h >= p.ya) p.ya = 2 * h;
    // This inset is added to the clamped range: a rectangle as wide as the window shrinks from
    // 16..623 to 32..607.
    if (!style.mirrorHalf && !style.detail) {
        p.xa += 2 * w;
        p.xb -= 2 * w;
        p.yb -= 2 * h;
        p.ya += 2 * h;
    }
    return p;
}

// The previous key picks the text: Verhulst is offered right after the whole picture, Apfel
// otherwise. This affects the text alone; the accepted keys are listed in apfelExplorer and are
// the same either way.
void drawMenuLine(EscapeTimeState& state, bool mirrorHalf) {
    const auto& m = state.metrics;
    quadratic::clearWideBottomBand();
    const platform::ScreenText text =
        mirrorHalf && state.pictureKey == 'a'
            ? platform::ScreenText("Detail d,Verhulst v,Julia j,Fenster f,Speicher s,Farbschalter c,Menu m")
            : platform::ScreenText("Detail d,Apfel a,Julia j,Fenster f,Speicher s,Farbschalter c,Menu m");
    quadratic::drawText(state.view, text, 3 * m.charWidth, m.maxY - 2 * m.charHeight, common::kTextColour);
}

// What a detail rectangle or window corners are read over: the grid over a
// mirrored picture, else the scale.
void drawGridOrScale(quadratic::QuadraticView& view, bool mirrorHalf) {
    if (mirrorHalf)
        quadratic::drawGrid(view);
    else
        quadratic::drawScale(view);
}

}  // namespace

// The window sets the scale and rect only selects the pixels to compute, so a detail is not
// magnified but computed again in its place with the given r and numits.
void plotApfel(EscapeTimeState& state, const DetailRect& rect, double r, std::int16_t numits, const ApfelStyle& style) {
    const PixelRange p = pixelRangeOf(state, rect, style);
    if (style.detail) {
        // An inverted range has nothing to clear.
        if (p.xa <= p.xb && p.ya <= p.yb) common::clearBox(p.xa, p.ya, p.xb, p.yb);
    } else {
        platform::clearGraphics();
    }
    quadratic::EscapeJob job;
    job.plane = quadratic::EscapePlane::parameter;
    job.window = state.view.window;
    job.r = r;
    job.numits = numits;
    quadratic::EscapeColours colours;
    // Without colours only the points that stay are drawn, in blue.
    colours.colourEscaped = style.colourMode;
    colours.insideColour = style.colourMode ? 0 : kSetColour;
    // Conjugate values of c give conjugate orbits and so equal counts, which lets the half above
    // the real axis serve for both. The frame must belong to the current window, or the copy is
    // reflected at the wrong row.
    if (style.mirrorHalf) colours.mirrorRow = state.view.frame.y0s;
    quadratic::plotEscapePicture(
        job, quadratic::PixelRect{p.xa, p.ya, p.xb, p.yb}, colours,
        style.detail ? platform::ScreenText("Detail") : platform::ScreenText("Apfelmännchen"_cp));
}

// The key that ends the wait is dropped and does not reach pictureKey, so the menu line still sees
// the key that led to this drawing.
void drawApfel(EscapeTimeState& state, const DetailRect& rect, double r, std::int16_t numits, const ApfelStyle& style) {
    plotApfel(state, rect, r, numits, style);
    state.statusColour = style.colourMode ? 15 : 7;
    quadratic::drawStatusLine(state.view, state.view.window, r, numits, state.statusColour);
    (void)platform::readAnyKey(platform::KeyPrompt::shown);
}

// Radius and iteration limit are read from the state at each drawing, because the dialogues of d
// and f are handed those fields to change. The local c outlives a single key j, so a second j
// starts from the constant of the first, and juliaConstant is not touched.
common::WorldWindow apfelExplorer(EscapeTimeState& state, bool& colourMode) {
    auto& view = state.view;
    quadratic::applyWindowPreset(view, 'a');
    DetailRect rect = kStartRectangle;
    bool mirrorHalf = true;
    bool detail = false;
    quadratic::Complex c;
    // Set before any key is read, so that the first menu line offers Verhulst.
    state.pictureKey = 'a';
    bool draw = true;
    int details = 0;  // details chosen since the whole picture, for the title
    bool ownWindow = false;
    for (;;) {
        if (draw) {
            // Two details in a typed window give "Apfelmännchen, eigenes Fenster, Detail 2".
            std::string title = ownWindow ? "Apfelmännchen, eigenes Fenster"_cp : "Apfelmännchen"_cp;
            if (details > 0) title += ", Detail " + std::to_string(details);
            platform::setTitle(title);
            platform::setBackgroundColour(colourMode ? 0 : 15);
            platform::setColour(colourMode ? 7 : 1);
            // A detail goes into the picture already on the screen, so that picture must not be
            // wiped here.
            if (!detail) platform::clearGraphics();
            drawApfel(state, rect, state.escapeRadius, state.maxIterations, ApfelStyle{mirrorHalf, colourMode, detail});
        }
        drawMenuLine(state, mirrorHalf);
        state.pictureKey = common::readKeyFrom("acdfjmsvx");
        // Only d, f, a and c raise the flag again; after v, j, s and x the screen stays and just
        // the menu line is renewed.
        draw = false;
        switch (state.pictureKey) {
            case 'v':
                platform::setTitle("Verhulst-Bild");
                drawVerhulst(state);
                break;
            case 'd':
                detail = true;
                drawGridOrScale(view, mirrorHalf);
                quadratic::enterDetailRectangle(view, rect.left, rect.right, rect.bottom, rect.top, state.escapeRadius,
                                                state.maxIterations);
                ++details;
                draw = true;
                break;
            case 'f':
                drawGridOrScale(view, mirrorHalf);
                quadratic::enterWindowCorners(view, state.escapeRadius, state.maxIterations);
                // The whole new window is to be computed; pixelRangeOf takes the margins off.
                rect = DetailRect{view.window.xmin, view.window.xmax, view.window.ymin, view.window.ymax};
                // A typed window need not have the real axis in a place where mirroring would fill
                // it.
                mirrorHalf = false;
                ownWindow = true;
                details = 0;
                draw = true;
                break;
            case 'j': juliaFromApfel(state, state.escapeRadius, state.maxIterations, c); break;
            case 'a':
                quadratic::applyWindowPreset(view, 'a');
                // Only window and rectangle go back; r, numits and the colour mode stay as last
                // set.
                rect = kPresetRectangle;
                mirrorHalf = true;
                ownWindow = false;
                details = 0;
                draw = true;
                break;
            case 'c':
                colourMode = !colourMode;
                draw = true;
                break;
            case 's': storeDetail(state, view.window, state.escapeRadius, state.maxIterations, colourMode); break;
            case 'x': quadratic::drawAxes(view, common::kTextColour); break;
            default: {  // m
                // Copied before the preset overwrites the window, since the caller needs the one
                // the picture was drawn in.
                const common::WorldWindow drawn = view.window;
                quadratic::applyWindowPreset(view, 'a');
                platform::setBackgroundColour(15);
                return drawn;
            }
        }
    }
}

// For each column the first 5000 iterates are dropped so that the orbit has settled, and the next
// 120 are plotted. At c = 1 the orbit alternates between -1 and 0, so the column gets two points,
// at heights 0.5 and 0. Positive x falls below the axis.
void drawVerhulst(EscapeTimeState& state) {
    auto& view = state.view;
    const auto& m = state.metrics;
    const int w = m.charWidth;
    const int h = m.charHeight;
    const int y0s = view.frame.y0s;
    const int x0s = view.frame.x0s;
    // The cleared box includes the axis row, so the axes are drawn after it. A negative y0s means
    // the axis lies above the screen.
    if (y0s >= 0) common::clearBox(0, 0, m.maxX, y0s);
    quadratic::drawAxes(view, common::kTextColour);
    // Heights are halved, so the line labelled 1 belongs at 0.5, where x = -1 is plotted.
    const int yh = screenY(state, 0.5);
    platform::setColour(kVerhulstColour);
    platform::line(w, yh, m.maxX - w, yh);
    quadratic::drawNumber(view, 1, 1, 0, x0s - w, yh - h, kVerhulstColour);
    quadratic::drawNumber(view, 0, 1, 0, x0s - w, y0s - h, kVerhulstColour);
    const int last = screenX(state, 2.0);
    // Steps through columns and derives c from each, so no column is left out or computed twice.
    // Between -0.25 and 2 the orbit of 0 stays bounded.
    for (int i = screenX(state, -0.25); i <= last; ++i) {
        const double c = quadratic::columnToWorld(view.window, m.maxX, i);
        double x = 0;
        for (int k = 1; k <= 5120; ++k) {
            x = x * x - c;
            if (k > 5000) platform::putPixel(i, screenY(state, -x / 2), kVerhulstColour);
        }
    }
}

void juliaFromApfel(EscapeTimeState& state, double r, std::int16_t numits, quadratic::Complex& c) {
    auto& view = state.view;
    quadratic::drawScale(view);
    quadratic::enterJuliaConstant(view, c);
    // Declared outside the loop so that each round hands the previous start to the orbit question.
    quadratic::Complex start;
    for (;;) {
        // Wipes the last orbit too; c is not asked again, so the same set is drawn anew.
        platform::clearGraphics();
        quadratic::FixedPointSet points;
        quadratic::drawFilledJulia(view, r, numits, c, points);
        platform::setColour(common::kTextColour);
        // " Neuer Orbit" is asked also when no orbit was wanted: j draws the
        // Julia set afresh, n goes back to the in-picture menu.
        if (quadratic::enterOrbitStart(view, start)) quadratic::traceOrbit(view, c, start);
        if (!quadratic::askYesNo(view, " Neuer Orbit")) return;
    }
}

}  // namespace escapetime
