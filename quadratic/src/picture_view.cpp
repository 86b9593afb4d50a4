#include "quadratic/picture_view.hpp"

#include "platform/clock.hpp"
#include "platform/keyboard.hpp"

namespace quadratic {

ScreenPoint worldToScreenPoint(const QuadraticView& view, const Complex& p) {
    const common::WorldWindow& w = view.window;
    return {common::worldToScreenX(w.xmin, w.xmax, p.re), common::worldToScreenY(w.ymin, w.ymax, p.im)};
}

void crossAtPoint(const QuadraticView& view, const Complex& p, int colour) {
    const ScreenPoint s = worldToScreenPoint(view, p);
    common::drawCross(s.column, s.row, colour);
}

void blinkCrossAtPoint(const QuadraticView& view, const Complex& p, int colourA, int colourB) {
    const int halfPeriodMs = view.form == QuadraticForm::inverse ? 200 : 600;
    platform::discardTypedAhead();
    const ScreenPoint s = worldToScreenPoint(view, p);
    do {
        common::drawCross(s.column, s.row, colourA);
        platform::delayMs(halfPeriodMs);
        common::drawCross(s.column, s.row, colourB);
        platform::delayMs(halfPeriodMs);
    } while (!platform::keyWaiting());
}

void drawText(QuadraticView& view, std::string_view bytes, int x, int y, int colour) {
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
