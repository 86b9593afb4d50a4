// The window, detail-rectangle and Julia-constant entries over the
// Apfelmännchen.
#include "quadratic/window_entry.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "common/console_dialogue.hpp"
#include "common/real48.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace quadratic {

using platform::literals::operator""_cp;

namespace {

// The corner lines: a vertical one at world x over the picture rows, a
// horizontal one at world y from `left` to maxX - `right`.
void verticalLine(const QuadraticView& view, double x, int colour) {
    const PictureLayout l = pictureLayout();
    platform::setColour(colour);
    platform::line(columnOf(view, x), 3 * l.h, columnOf(view, x), l.maxY - 3 * l.h);
}
void horizontalLine(const QuadraticView& view, double y, int colour, int rightMargin) {
    const PictureLayout l = pictureLayout();
    platform::setColour(colour);
    platform::line(3 * l.w, rowOf(view, y), l.maxX - rightMargin * l.w, rowOf(view, y));
}

// A value typed after a prompt (or the clicked coordinate of the axis) and
// drawn width:decimals at column x.
double readShown(QuadraticView& view, platform::PointAxis axis, int x, int y, int width, int decimals) {
    const double value = readRealInPicture(view, axis);
    drawNumber(view, value, width, decimals, x, y, common::kTextColour);
    return value;
}

// "Fluchtradius r = " and the iteration count on the prompt row.
void readRadiusAndCount(QuadraticView& view, double& r, std::int16_t& numits) {
    const PictureLayout l = pictureLayout();
    const int y = l.promptRow();
    clearWideBottomBand();
    drawText(view, "Fluchtradius r = ", l.w, y, common::kTextColour);
    r = readEscapeRadius(view);
    drawNumber(view, r, 2, 0, 17 * l.w, y, common::kTextColour);
    drawText(view, "; maximale Iterationszahl numits = ", 19 * l.w, y, common::kTextColour);
    numits = readIterationCount(view);
    drawNumber(view, numits, 2, 0, 54 * l.w, y, common::kTextColour);
}

// A vertical side at world x and a horizontal one at world y, each typed
// after its text and drawn width:decimals, their lines in colour 4, then
// " akzeptabel". Returns the answer; the caller erases rejected lines.
struct SidePrompt {
    platform::ScreenText text;
    int textColumn, valueColumn;
};
bool readSides(QuadraticView& view, const SidePrompt& vertical, const SidePrompt& horizontal, int width, int decimals,
               int rightMargin, double& x, double& y) {
    const PictureLayout l = pictureLayout();
    const int row = l.promptRow();
    clearWideBottomBand();
    drawText(view, vertical.text, vertical.textColumn * l.w, row, common::kTextColour);
    x = readShown(view, platform::PointAxis::x, vertical.valueColumn * l.w, row, width, decimals);
    verticalLine(view, x, 4);
    platform::setColour(common::kTextColour);
    drawText(view, horizontal.text, horizontal.textColumn * l.w, row, common::kTextColour);
    y = readShown(view, platform::PointAxis::y, horizontal.valueColumn * l.w, row, width, decimals);
    horizontalLine(view, y, 4, rightMargin);
    platform::setColour(common::kTextColour);
    return askYesNo(view, " akzeptabel");
}

}  // namespace

void enterWindowCorners(QuadraticView& view, double& r, std::int16_t& numits) {
    const PictureLayout l = pictureLayout();
    const int y = l.promptRow();
    double lo1 = 0, lo2 = 0, ru1 = 0, ru2 = 0;
    platform::setColour(common::kTextColour);
    for (;;) {
        if (!readSides(view, {"Eckpunkt links oben:lo[1]=", 1, 27}, {",lo[2]=", 37, 44}, 10, 7, 3, lo1, lo2)) {
            verticalLine(view, lo1, 15);
            horizontalLine(view, lo2, 15, 3);
            platform::setColour(common::kTextColour);
            continue;
        }
        // The lower right corner keeps the 4:3 shape of the screen. The
        // window is kept as the stored reals of a gallery entry hold it: a
        // corner so close to lo that the stored sides coincide would give a
        // window without width (and height), which no picture can map, and
        // a computed ru[2] beyond the stored format could not be kept.
        const auto lowerRight = [&](double x) { return lo2 - (x - lo1) * 3 / 4; };
        const auto stored = [](double v) { return common::roundToReal48(v); };
        // Why the corner ru[1] cannot be taken, or empty.
        const auto refusalOf = [&](double x) -> std::string {
            if (!common::tryEncodeReal48(lowerRight(x)))
                return "Zu groß: ru[2] passt nicht in das 6-Byte-Zahlenformat"_cp;
            const double width = stored(x) - stored(lo1);
            if (width == 0 || !std::isfinite(width)) return "Breite 0: ru[1] muss von lo[1] verschieden sein";
            const double height = stored(lo2) - stored(lowerRight(x));
            if (height == 0 || !std::isfinite(height)) return "Höhe 0: ru[1] liegt zu nahe bei lo[1]"_cp;
            return {};
        };
        for (;;) {
            clearWideBottomBand();
            drawText(view, "Eckpunkt rechts unten:ru[1]=", l.w, y, common::kTextColour);
            for (;;) {
                ru1 = readRealInPicture(view, platform::PointAxis::x);
                const std::string refusal = refusalOf(ru1);
                if (refusal.empty()) break;
                showRefusal(view, refusal);
            }
            drawNumber(view, ru1, 10, 7, 29 * l.w, y, common::kTextColour);
            ru2 = lowerRight(ru1);
            drawText(view, ",ru[2]=", 39 * l.w, y, common::kTextColour);
            drawNumber(view, ru2, 10, 7, 46 * l.w, y, common::kTextColour);
            verticalLine(view, ru1, 4);
            horizontalLine(view, ru2, 4, 3);
            platform::setColour(common::kTextColour);
            if (askYesNo(view, " akzeptabel")) break;
            verticalLine(view, ru1, 15);
            horizontalLine(view, ru2, 15, 3);
            platform::setColour(common::kTextColour);
        }
        clearBottomBand();
        if (askYesNo(view, " Fenster akzeptabel")) break;
    }
    do {
        readRadiusAndCount(view, r, numits);
    } while (!askYesNo(view, " akzeptabel"));
    setWindow(view, {lo1, ru1, ru2, lo2});
}

void enterDetailRectangle(QuadraticView& view, double& left, double& right, double& bottom, double& top, double& r,
                          std::int16_t& numits) {
    double a = 0, d = 0, e = 0, b = 0;
    platform::setColour(common::kTextColour);
    do {
        // Rejected sides are drawn again in the text colour.
        while (!readSides(view, {"Anfang = ", 1, 10}, {", Dach = ", 17, 26}, 8, 5, 3, a, d)) {
            verticalLine(view, a, common::kTextColour);
            horizontalLine(view, d, common::kTextColour, 3);
        }
        while (!readSides(view, {"Ende = ", 1, 7}, {", Boden = ", 14, 24}, 8, 5, 2, e, b)) {
            verticalLine(view, e, common::kTextColour);
            horizontalLine(view, b, common::kTextColour, 2);
        }
    } while (!askYesNo(view, "Fenster akzeptabel"));
    verticalLine(view, a, common::kTextColour);
    horizontalLine(view, d, common::kTextColour, 3);
    verticalLine(view, e, common::kTextColour);
    horizontalLine(view, b, common::kTextColour, 2);
    left = a;
    right = e;
    bottom = b;
    top = d;
    readRadiusAndCount(view, r, numits);
}

void enterJuliaConstant(QuadraticView& view, Complex& c) {
    const PictureLayout l = pictureLayout();
    const int y = l.maxY - 3 * l.h;
    drawScale(view);
    for (;;) {
        platform::setColour(common::kTextColour);
        clearWideBottomBand();
        drawText(view, "c[1] = ", l.w, y, common::kTextColour);
        c.re = readShown(view, platform::PointAxis::x, 8 * l.w, y, 8, 6);
        drawText(view, "; c[2] = ", 16 * l.w, y, common::kTextColour);
        c.im = readShown(view, platform::PointAxis::y, 23 * l.w, y, 8, 6);
        drawText(view, "akzeptabel? (j/n)", 60 * l.w, y, common::kTextColour);
        blinkCrossAtPoint(view, c, 3, 12);
        const char key = common::readKeyFrom("jn");
        clearWideBottomBand();
        if (key == 'j') return;
        crossAtPoint(view, c, 15);
    }
}

}  // namespace quadratic
