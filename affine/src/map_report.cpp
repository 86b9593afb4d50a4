// The two-page report of one affine map.
#include "affine/map_report.hpp"

#include <string>

#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"

namespace affine {

namespace {

using platform::literals::operator""_cp;

// Code page 437 box-drawing characters.
constexpr char kTopLeft = static_cast<char>(218);
constexpr char kTopRight = static_cast<char>(191);
constexpr char kVertical = static_cast<char>(179);
constexpr char kBottomLeft = static_cast<char>(192);
constexpr char kBottomRight = static_cast<char>(217);

// One set of widths and blanks per report form. The blank strings must match the entry widths, or
// the vertical bars of the middle row slip out from under the corners of the rows above and below.
struct TextLayout {
    int entryWidth, entryDecimals;    // matrix and vector entries
    int figureWidth, figureDecimals;  // det and s
    int pointWidth;                   // fixed point, 3 decimals
    const char* middleMatrixBlanks;
    const char* middleSeparator;
    const char* middleVectorBlanks;
    const char* fixedPointLabel;
};

// Between the matrix corners lie two entries, three blanks and one more blank: 6 + 3 + 6 + 1 = 16
// blanks here, 5 + 3 + 5 + 1 = 14 for the collage. The vector needs 6 + 1 = 7 and 5 + 1 = 6. Both
// separators are 11 characters, like the gap in the outer rows.
constexpr TextLayout kLimitSetLayout{6, 3, 6, 3, 6, "                ", ";     b  = ", "       ", " Fixpunkt z0"};
constexpr TextLayout kCollageLayout{5, 2, 4, 2, 5, "              ", " ;    b  = ", "      ", " Fixpunkt zf"};

std::string real(double value, int width, int decimals) { return platform::formatFixed(value, width, decimals); }

using common::writeLine;

// Glyphs are used only when the form is collage and a table is present; otherwise the text goes to
// the device and glyphColour is ignored.
void drawLabel(const MapReportContext& context, platform::ScreenText text, int x, int y, int glyphColour) {
    if (context.form == ReportForm::collage && context.glyphs != nullptr)
        common::drawGlyphText(text, x, y, glyphColour, *context.glyphs);
    else
        platform::outTextXY(x, y, text);
}

void drawGraphicsPage(const AffineMap& map, const std::optional<Vec2>& zf, const MapReportContext& context) {
    const common::ScreenMetrics& m = common::screenMetrics();
    const common::UnitFrame& f = context.frame;
    common::showGraphicsScreen();
    // Stands in when the caller gives no table, so that drawAxes has one to work with. It lives
    // only as long as this call.
    common::GlyphTable localTable;
    common::GlyphTable& table = context.glyphs != nullptr ? *context.glyphs : localTable;
    common::drawAxes(7, f, context.form == ReportForm::collage ? common::AxesForm::collage : common::AxesForm::limitSet,
                     table);

    // The reference triangle has its corners at C = (0, 0), A = (1, 0) and B = (0, 1), the same
    // three points that are mapped below.
    platform::setColour(3);
    platform::line(f.x0s, f.y0s, f.x1s, f.y0s);
    platform::line(f.x0s, f.y0s, f.x0s, f.y1s);
    platform::line(f.x1s, f.y0s, f.x0s, f.y1s);
    // A copy, so that the table pointer can be filled in without touching the caller's context;
    // with it set, collage labels take the glyph path.
    MapReportContext labels = context;
    labels.glyphs = &table;
    drawLabel(labels, "C", f.x0s - m.charWidth, f.y0s + m.charHeight, 3);
    drawLabel(labels, "A", f.x1s - m.charWidth, f.y0s + m.charHeight, 3);
    drawLabel(labels, "B", f.x0s - m.charWidth, f.y1s - m.charHeight, 3);

    platform::setColour(4);
    // Each call both draws a label and stores the pixel of its image point, so all three must run
    // before the lines that join them.
    int xc = 0, yc = 0, xa = 0, ya = 0, xb = 0, yb = 0;
    labelImagePoint(map, 0, 0, 'c', labels, xc, yc);
    labelImagePoint(map, 1, 0, 'a', labels, xa, ya);
    labelImagePoint(map, 0, 1, 'b', labels, xb, yb);
    platform::line(xa, ya, xb, yb);
    platform::line(xb, yb, xc, yc);
    platform::line(xc, yc, xa, ya);

    if (zf) {
        const common::ScreenPoint at = common::worldToScreen(context.window, zf->x, zf->y);
        common::drawCross(at.x, at.y, 2);
    }
}

}  // namespace

// mapNumber appears only in the collage heading; the limit set form ignores it.
void writeMapReportText(const AffineMap& map, ReportForm form, int mapNumber) {
    const TextLayout& t = form == ReportForm::collage ? kCollageLayout : kLimitSetLayout;
    const Matrix2& A = map.A;
    platform::clearText();
    if (form == ReportForm::collage) {
        platform::lineEnd();
        writeLine(" Collage-Abbildung Nummer h = " + platform::formatInt(mapNumber, 0));
        platform::lineEnd();
    }
    const auto entry = [&](double v) { return real(v, t.entryWidth, t.entryDecimals); };
    platform::lineEnd();
    writeLine(std::string("     ") + kTopLeft + entry(A.a11) + "   " + entry(A.a12) + " " + kTopRight + "           " +
              kTopLeft + entry(map.b.x) + " " + kTopRight);
    writeLine(std::string(" A = ") + kVertical + t.middleMatrixBlanks + kVertical + t.middleSeparator + kVertical +
              t.middleVectorBlanks + kVertical);
    writeLine(std::string("     ") + kBottomLeft + entry(A.a21) + "   " + entry(A.a22) + " " + kBottomRight +
              "           " + kBottomLeft + entry(map.b.y) + " " + kBottomRight);
    platform::lineEnd();
    writeLine(" det(A) = " + real(determinant(A), t.figureWidth, t.figureDecimals));
    writeLine(" Verkürzungsfaktor s = "_cp + real(contractionFactor(A), t.figureWidth, t.figureDecimals));
    const auto zf = fixedPoint(A, map.b);
    if (zf)
        writeLine(std::string(t.fixedPointLabel) + " = [" + real(zf->x, t.pointWidth, 3) + "," +
                  real(zf->y, t.pointWidth, 3) + "]");
    else
        writeLine(std::string(t.fixedPointLabel) + ": keiner (die Abbildung hat keinen eindeutigen Fixpunkt)");
}

// The first key only turns the page and is dropped; the second one is returned. The console comes
// back only after that second key, so the picture stays up until then.
MapReportResult showMapReport(const AffineMap& map, const MapReportContext& context) {
    MapReportResult result;
    result.fixedPoint = fixedPoint(map.A, map.b);
    writeMapReportText(map, context.form, context.mapNumber);
    platform::readAnyKey();
    drawGraphicsPage(map, result.fixedPoint, context);
    result.lastKey = platform::readAnyKey();
    common::showTextScreen();
    return result;
}

// xs and ys receive the image point itself, not the label position, which is shifted one character
// left and up to keep the letter off the corner. The point goes through context.window, whereas
// the reference triangle uses context.frame, so the two must describe the same view for the
// triangles to be comparable.
void labelImagePoint(const AffineMap& map, double x, double y, char label, const MapReportContext& context, int& xs,
                     int& ys) {
    const Vec2 image = applyMap(map.A, map.b, Vec2{x, y});
    const common::ScreenPoint at = common::worldToScreen(context.window, image.x, image.y);
    xs = at.x;
    ys = at.y;
    const common::ScreenMetrics& m = common::screenMetrics();
    drawLabel(context, platform::screenBytes(std::string_view(&label, 1)), xs - m.charWidth, ys - m.charHeight, 1);
}

}  // namespace affine
