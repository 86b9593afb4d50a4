// The constructions on the graphics screen: one map from three point pairs
// ("k"), and a whole collage from a polygon and image triangles ("c").
#include "collage/map_construction.hpp"

#include <cstddef>
#include <string>

#include "collage/graphic_cells.hpp"
#include "collage/polygon_drawing.hpp"
#include "common/console_dialogue.hpp"
#include "common/input_fields.hpp"
#include "common/screen.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"

namespace collage {
namespace {

using namespace platform::literals;

constexpr int kMessageColour = 4;
const std::string kTooLarge = "Die Koeffizienten sind zu groß zum Speichern"_cp;

// Our refusals on the construction screens go to a row of their own, clear
// of the grid and out of reach of the dialogues' clear boxes (the row under
// the grid's labels, or above the unit square); the next answer wipes them.
void showRefusal(CollageState& state, int row, platform::ScreenText text) {
    const int ch = state.metrics.charHeight;
    common::clearBox(0, row * ch, state.metrics.maxX, (row + 1) * ch - 1);
    drawCellText(state, text, 1, row, kMessageColour);
}

void clearRefusal(const CollageState& state, int row) {
    const int ch = state.metrics.charHeight;
    common::clearBox(0, row * ch, state.metrics.maxX, (row + 1) * ch - 1);
}

Polygon polygonOf(const PointTriple& triple) {
    Polygon polygon;
    polygon.m = 3;
    for (std::size_t i = 0; i < 3; ++i) polygon.vertices[i] = triple.points[i];
    return polygon;
}

char readYesNo(CollageState& state) {
    state.lastKey = common::readKeyFrom("jn");
    return state.lastKey;
}

// ---- three-point construction ----

constexpr int kTripleRefusalRow = 57;

// x or y of point r at (5, row): label, value typed on the hidden line, the
// value shown at (12, row).
double readTripleCoordinate(CollageState& state, platform::PointAxis axis, platform::ScreenText name, int r, int row) {
    drawCellText(state, name, 5, row, 1);
    drawCellNumber(state, r, 1, 0, 7, row, 1);
    drawCellText(state, "] =", 8, row, 1);
    double value = 0;
    common::setPointerWindow(state.window);
    common::readRealAtCursor(value, true, axis);
    drawCellNumber(state, value, 4, 2, 12, row, 1);
    return value;
}

// One set of three points in the marking colour c, until accepted. `accept`
// may refuse an accepted set with a message (empty: accepted); the set is
// then entered again.
template <class Accept>
void enterTriple(CollageState& state, PointTriple& triple, bool preimage, int c, const Accept& accept) {
    for (;;) {
        drawCellText(state,
                     preimage ? platform::ScreenText("Eingabe dreier Urbildpunkte:")
                              : platform::ScreenText("Eingabe dreier Bildpunkte:"),
                     5, 1, 1);
        for (int r = 1; r <= 3; ++r) {
            affine::Vec2& point = triple.points[static_cast<std::size_t>(r - 1)];
            point.x = readTripleCoordinate(state, platform::PointAxis::x, "x[", r, 4 * r + 1);
            point.y = readTripleCoordinate(state, platform::PointAxis::y, "y[", r, 4 * r + 3);
            common::drawCross(screenColumn(state, point.x), screenRow(state, point.y), c);
        }
        const Polygon triangle = polygonOf(triple);
        drawPolygon(state, triangle, c);
        drawCellText(state, "akzeptabel? (j/n)", 3, 17, 1);
        const char answer = readYesNo(state);
        clearCellBox(state, 40, 3);
        clearCellBox(state, 21, 24);
        clearRefusal(state, kTripleRefusalRow);
        if (answer == 'j') {
            const std::string refusal = accept(triple);
            if (refusal.empty()) return;
            showRefusal(state, kTripleRefusalRow, refusal);
        }
        drawPolygon(state, triangle, 15);
        drawGrid(state, 7);
    }
}

// ---- triangle choice ----

constexpr int kTriangleRefusalRow = 7;

// A vertex number typed on the hidden text line, asked again until it is a
// number 1..m.
int readVertexNumber(CollageState& state, int m) {
    for (;;) {
        platform::setCursor(1, 1);
        const std::optional<long> k = platform::readIntegerLine();
        if (k && *k >= 1 && *k <= m) {
            clearRefusal(state, kTriangleRefusalRow);
            return static_cast<int>(*k);
        }
        showRefusal(state, kTriangleRefusalRow,
                    "Nur die Nummer einer Ecke von 1 bis " + platform::formatInt(m, 0) + " - bitte neu eingeben");
    }
}

// Whether some three vertices of the polygon are not on one line.
bool spansPlane(const Polygon& polygon) {
    const int m = vertexCount(polygon);
    for (int i = 0; i < m; ++i)
        for (int j = i + 1; j < m; ++j)
            for (int k = j + 1; k < m; ++k) {
                const auto& v = polygon.vertices;
                if (tripleDeterminant(PointTriple{{v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)],
                                                   v[static_cast<std::size_t>(k)]}}) != 0)
                    return true;
            }
    return false;
}

constexpr int kConstructionRefusalRow = 57;

// The preimage polygon, chosen again until three of its vertices span a
// triangle.
void choosePreimagePolygon(CollageState& state) {
    for (;;) {
        drawCellText(state, "Wahl des Urbildpolygons", 4, 1, 3);
        choosePoints(state, state.polygon, kMaxPolygonVertices);
        clearCellBox(state, 30, 2);
        if (spansPlane(state.polygon)) {
            clearRefusal(state, kConstructionRefusalRow);
            return;
        }
        drawPolygon(state, state.polygon, 0);
        showRefusal(state, kConstructionRefusalRow,
                    "Das Urbildpolygon braucht 3 Ecken, die nicht auf einer Geraden liegen"_cp);
    }
}

// The preimage triangle, chosen again until its corners are not on one line.
PointTriple choosePreimageTriangle(CollageState& state) {
    for (;;) {
        drawCellText(state, "Wahl des Urbilddreiecks:", 4, 1, 3);
        const PointTriple triangle = tripleOf(chooseTriangle(state, state.polygon));
        clearCellBox(state, 30, 2);
        if (tripleDeterminant(triangle) != 0) {
            clearRefusal(state, kConstructionRefusalRow);
            return triangle;
        }
        showRefusal(state, kConstructionRefusalRow, "Die drei Ecken liegen auf einer Geraden - bitte neu wählen"_cp);
        // The numbers typed for the refused corners (cells (21, 3..5), beside
        // the clear boxes) go with them.
        const int cw = state.metrics.charWidth;
        const int ch = state.metrics.charHeight;
        common::clearBox(21 * cw, 3 * ch, 22 * cw - 1, 6 * ch - 1);
    }
}

// Map n of the collage from the preimage triangle and an image triangle,
// until its image polygon is accepted.
void constructMap(CollageState& state, const PointTriple& preimage, int n) {
    affine::AffineMap& map = state.userMaps[static_cast<std::size_t>(n)];
    for (;;) {
        clearCellBox(state, 30, 2);
        clearCellBox(state, 5, 40);
        drawCellText(state, "Wahl des Bilddreiecks", 1, 1, 3);
        Polygon image;
        choosePoints(state, image, 3);
        drawPolygon(state, image, 5);
        const std::optional<affine::AffineMap> solved =
            vertexCount(image) == 3 ? solveMap(preimage, tripleOf(image)) : std::nullopt;
        if (!solved) {
            showRefusal(state, kConstructionRefusalRow,
                        vertexCount(image) < 3 ? "Ein Bilddreieck braucht 3 Punkte - bitte neu wählen"_cp
                                               : kTooLarge + " - bitte neu wählen"_cp);
            continue;
        }
        clearRefusal(state, kConstructionRefusalRow);
        map = *solved;
        const Polygon imagePolygon = mapPolygon(state.polygon, map);
        drawPolygon(state, imagePolygon, 4);
        clearCellBox(state, 20, 2);
        drawCellText(state, "akzeptabel (j/n) ?", 1, 1, 3);
        if (readYesNo(state) == 'j') return;
        drawPolygon(state, imagePolygon, 0);
    }
}

}  // namespace

void runThreePointConstruction(CollageState& state) {
    common::showGraphicsScreen();
    drawGrid(state, 7);
    enterTriple(state, state.preimagePoints, true, 1, [](const PointTriple& triple) -> std::string {
        return tripleDeterminant(triple) == 0 ? "Die drei Punkte liegen auf einer Geraden - bitte neu eingeben" : "";
    });
    std::optional<affine::AffineMap> solved;
    enterTriple(state, state.imagePoints, false, 4, [&](const PointTriple& triple) -> std::string {
        solved = solveMap(state.preimagePoints, triple);
        return solved ? "" : kTooLarge + " - bitte neu eingeben"_cp;
    });
    common::showTextScreen();
    state.workMap = *solved;
    acceptAndStore(state, 0, state.mapCount[kUserCollage]);
}

Polygon chooseTriangle(CollageState& state, const Polygon& polygon) {
    const int m = vertexCount(polygon);
    Polygon triangle;
    triangle.m = 3;
    for (int i = 1; i <= 3; ++i) {
        drawCellText(state, "Polygonpunkt Nr.", 1, i + 2, 1);
        const int k = readVertexNumber(state, m);
        drawCellNumber(state, k, 1, 0, 21, i + 2, 1);
        triangle.vertices[static_cast<std::size_t>(i - 1)] = polygon.vertices[static_cast<std::size_t>(k - 1)];
    }
    platform::setLineStyle(platform::LineStyle::dashed, 3);
    drawPolygonOutline(state, triangle, 3);
    platform::setLineStyle(platform::LineStyle::solid, 1);
    clearCellBox(state, 30, 2);
    clearCellBox(state, 20, 6);
    return triangle;
}

void runCollageConstruction(CollageState& state) {
    common::showGraphicsScreen();
    choosePreimagePolygon(state);
    const PointTriple preimage = choosePreimageTriangle(state);
    int n = 0;
    bool more = true;
    while (more && n < kMaxUserMaps) {
        ++n;
        constructMap(state, preimage, n);
        clearCellBox(state, 30, 2);
        if (n < kMaxUserMaps) drawCellText(state, "weitere Collage-Abbildung (j/n) ?", 1, 1, 3);
        more = readYesNo(state) == 'j';
        clearCellBox(state, 40, 2);
    }
    common::showTextScreen();
    state.mapCount[kUserCollage] = static_cast<std::int16_t>(n);
}

}  // namespace collage
