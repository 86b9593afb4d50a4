// What every quadratic-map picture works in: the program form, the current
// world window with its unit frame, and the program's glyph table; and the
// small marks with which points are shown.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "platform/screen_text.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/quadratic_form.hpp"

namespace quadratic {

// One of these lives in each program's state record. Operations that change
// the window (presets, the corner dialogue) recompute the frame with it.
struct QuadraticView {
    QuadraticForm form = QuadraticForm::escapeTime;
    common::WorldWindow window;
    common::UnitFrame frame;
    common::GlyphTable glyphs;
    bool refusalShown = false;  // a refused entry's reason is on the screen
    // The picture's pixels under that reason, put back when it goes.
    std::vector<std::uint8_t> underRefusal;

    // What the shared pictures and dialogues do in this view's program.
    constexpr const FormProfile& profile() const { return profileOf(form); }
};

// The pixel of p in the view's window (x the column, y the row).
common::ScreenPoint worldToScreenPoint(const QuadraticView& view, const Complex& p);
// X(x) and Y(y): the column and row of world coordinates in the window.
int columnOf(const QuadraticView& view, double x);
int rowOf(const QuadraticView& view, double y);

// The screen metrics as the picture layouts use them: w = charWidth,
// h = charHeight, maxX, maxY; the prompts' row maxY - 2h.
struct PictureLayout {
    int w, h, maxX, maxY;
    int promptRow() const { return maxY - 2 * h; }
    bool offScreen(const common::ScreenPoint& p) const { return p.x < 0 || p.x > maxX || p.y < 0 || p.y > maxY; }
};
PictureLayout pictureLayout();

// A cross (arms 3) at p's pixel in the colour; the drawing colour is kept.
void crossAtPoint(const QuadraticView& view, const Complex& p, int colour);

// Drops typed-ahead keys, then blinks a cross at p (colour a, wait, colour
// b, wait: 600 ms each in the escape-time form, 200 ms in the inverse form)
// until a key is waiting. The key is left for the caller; the cross is left
// in colour b.
void blinkCrossAtPoint(const QuadraticView& view, const Complex& p, int colourA, int colourB);

// Picture texts in the quadratic programs' manner (the background colour is
// left alone): code page 437 bytes, and fixed-point numbers width:decimals.
void drawText(QuadraticView& view, platform::ScreenText bytes, int x, int y, int colour);
void drawNumber(QuadraticView& view, double value, int width, int decimals, int x, int y, int colour);

// The bands at the foot of the picture: (0, maxY - 2h)-(maxX, maxY) and the
// wide one (0, maxY - 3h)-(maxX, maxY).
void clearBottomBand();
void clearWideBottomBand();

}  // namespace quadratic
