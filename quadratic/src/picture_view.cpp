/*
 * Maps world coordinates to pixels through the view's current window and draws crosses, text and
 * numbers on the picture. The mapping reads view.window at each call, so a mark lands elsewhere
 * once the window changes. Text is drawn without a background, so callers clear a bottom band
 * first when old text must go.
 */
#include "quadratic/picture_view.hpp"

#include "platform/clock.hpp"
#include "platform/keyboard.hpp"

namespace quadratic {

common::ScreenPoint worldToScreenPoint(const QuadraticView& view, const Complex& p) {
    return common::worldToScreen(view.window, p.re, p.im);
}

int columnOf(const QuadraticView& view, double x) {
    return common::worldToScreenX(view.window.xmin, view.window.xmax, x);
}

int rowOf(const QuadraticView& view, double y) { return common::worldToScreenY(view.window.ymin, view.window.ymax, y); }

PictureLayout pictureLayout() {
    const common::ScreenMetrics& m = common::screenMetrics();
    return {m.charWidth, m.charHeight, m.maxX, m.maxY};
}

void crossAtPoint(const QuadraticView& view, const Complex& p, int colour) {
    const common::ScreenPoint s = worldToScreenPoint(view, p);
    common::drawCross(s.x, s.y, colour);
}

// Keys typed earlier are dropped so that they cannot end the blinking at once. The loop shows both
// colours at least once and looks for a key only after a full period, so the cross is left in
// colourB. The key is not read here; enterJuliaConstant takes it afterwards as the answer.
void blinkCrossAtPoint(const QuadraticView& view, const Complex& p, int colourA, int colourB) {
    const int halfPeriodMs = view.profile().blinkHalfPeriodMs;
    platform::discardTypedAhead();
    const common::ScreenPoint s = worldToScreenPoint(view, p);
    do {
        common::drawCross(s.x, s.y, colourA);
        platform::delayMs(halfPeriodMs);
        common::drawCross(s.x, s.y, colourB);
        platform::delayMs(halfPeriodMs);
    } while (!platform::keyWaiting());
}

void drawText(QuadraticView& view, platform::ScreenText bytes, int x, int y, int colour) {
    common::drawGlyphText(bytes, x, y, colour, view.glyphs, common::GlyphBackground::keep);
}

void drawNumber(QuadraticView& view, double value, int width, int decimals, int x, int y, int colour) {
    common::drawGlyphNumber(value, width, decimals, x, y, colour, view.glyphs);
}

void clearBottomBand() {
    const common::ScreenMetrics& m = common::screenMetrics();
    common::clearBox(0, m.maxY - 2 * m.charHeight, m.maxX, m.maxY);
}

void clearWideBottomBand() {
    const common::ScreenMetrics& m = common::screenMetrics();
    common::clearBox(0, m.maxY - 3 * m.charHeight, m.maxX, m.maxY);
}

}  // namespace quadratic
