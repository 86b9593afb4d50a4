/*
 * Enters polygons point by point on the graphics screen and draws them with their grid, axes and
 * images under the user's maps. There are two ways in, both reading through readCoordinate:
 * choosePoints asks after a vertex whether another follows and can start over, while
 * enterPolygonByCoordinates fixes the number first and settles one vertex at a time. What is
 * refused is painted over by drawing the same shape again in another colour. Axes and grid are
 * placed by state.frame and the pointer reads in state.window, so both must be set before a
 * drawing or an entry begins.
 */
#include "collage/polygon_drawing.hpp"

#include <algorithm>

#include "collage/graphic_cells.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "common/glyph_text.hpp"
#include "common/input_fields.hpp"
#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "platform/console.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"

namespace collage {
namespace {

// A j/n answer on the graphics screen, remembered as lastKey.
char readYesNo(CollageState& state) {
    state.lastKey = common::readKeyFrom("jn");
    return state.lastKey;
}

// The x or y of vertex k (the axis), typed on the hidden text line or
// clicked on the grid, and shown at (14, row).
double readCoordinate(CollageState& state, platform::PointAxis axis, int k, platform::ScreenText label, int row,
                      int labelColour, int numberColour) {
    drawCellText(state, " P[", 3, row, labelColour);
    drawCellNumber(state, k, 1, 0, 6, row, numberColour);
    drawCellText(state, label, 7, row, labelColour);
    double value = 0.0;
    // Set before each reading, because a click can only be turned into a coordinate through the
    // window of the current picture.
    common::setPointerWindow(state.window);
    common::readRealAtCursor(value, true, axis);
    drawCellNumber(state, value, 5, 3, 14, row, labelColour);
    return value;
}

// A cross at the vertex with its number one character row below.
void markVertex(CollageState& state, affine::Vec2 vertex, int k, int crossColour, int numberColour) {
    const int xs = screenColumn(state, vertex.x);
    const int ys = screenRow(state, vertex.y);
    common::drawCross(xs, ys, crossColour);
    common::drawGlyphNumber(k, 1, 0, xs, ys + state.metrics.charHeight, numberColour, state.glyphs);
}

// Vertex k of the point choice, typed until accepted.
affine::Vec2 chooseVertex(CollageState& state, int k) {
    for (;;) {
        affine::Vec2 vertex;
        vertex.x = readCoordinate(state, platform::PointAxis::x, k, "]: x = ", 5, 3, 3);
        vertex.y = readCoordinate(state, platform::PointAxis::y, k, "]: y = ", 6, 3, 3);
        markVertex(state, vertex, k, 4, 3);
        drawCellText(state, "akzeptabel? (j/n)", 3, 8, 3);
        const char answer = readYesNo(state);
        clearCellBox(state, 30, 8);
        clearCellBox(state, 20, 10);
        if (answer == 'j') return vertex;
        // The same cross and number again in colour 0, at the same place, take the refused marking
        // away before vertex k is asked for anew.
        markVertex(state, vertex, k, 0, 0);
        platform::discardTypedAhead();
    }
}

}  // namespace

// The loops here take their bound from this and not from m itself, so a polygon with a bad m
// cannot lead them past the last vertex: m = -1 counts as 0, and an m above kMaxPolygonVertices
// counts as kMaxPolygonVertices.
int vertexCount(const Polygon& polygon) { return std::clamp<int>(polygon.m, 0, kMaxPolygonVertices); }

// Starts from a copy, so m and the entries beyond the vertex count are carried over unchanged; the
// argument itself is not touched.
Polygon mapPolygon(const Polygon& polygon, const affine::AffineMap& map) {
    Polygon image = polygon;
    for (int k = 0; k < vertexCount(polygon); ++k) {
        const auto i = static_cast<std::size_t>(k);
        image.vertices[i] = affine::applyMap(map.A, map.b, polygon.vertices[i]);
    }
    return image;
}

// Closes the outline through the index (k + 1) % m: for m = 3 the edges run 0-1, 1-2 and 2-0. With
// m = 0 the loop body is not entered, so there is no division by zero; with m = 1 the line runs
// from the vertex to itself.
void drawPolygonOutline(const CollageState& state, const Polygon& polygon, int colour) {
    const int m = vertexCount(polygon);
    platform::setColour(colour);
    for (int k = 0; k < m; ++k) {
        const affine::Vec2 from = polygon.vertices[static_cast<std::size_t>(k)];
        const affine::Vec2 to = polygon.vertices[static_cast<std::size_t>((k + 1) % m)];
        platform::line(screenColumn(state, from.x), screenRow(state, from.y), screenColumn(state, to.x),
                       screenRow(state, to.y));
    }
}

// The axes come first so that the outline lies on top of them. Callers also use this to erase, by
// passing the colour to paint over with; the axes keep colour 7 in either case.
void drawPolygon(CollageState& state, const Polygon& polygon, int colour) {
    common::drawAxes(7, state.frame, common::AxesForm::collage, state.glyphs);
    drawPolygonOutline(state, polygon, colour);
}

void drawGrid(CollageState& state, int colour) {
    const common::UnitFrame& f = state.frame;
    const int cw = state.metrics.charWidth;
    const int ch = state.metrics.charHeight;
    for (int k = 0; k <= 10; ++k) {
        // Computed from the whole number k, not by adding 0.1 repeatedly, so rounding errors do
        // not build up: k = 3 gives 0.3 and k = 10 exactly 1.
        const double t = k / 10.0;
        const int column = screenColumn(state, t);
        const int row = screenRow(state, t);
        platform::setColour(colour);
        platform::line(column, f.y0s, column, f.y1s);
        platform::line(f.x0s, row, f.x1s, row);
        common::drawGlyphNumber(t, 3, 1, column, f.y0s + 2 * ch, colour, state.glyphs);
        common::drawGlyphNumber(t, 3, 1, f.x0s - 4 * cw, row, colour, state.glyphs);
    }
    platform::setColour(1);
}

// Writes straight into the caller's polygon: vertices change as they are accepted, m only at the
// end of a round. At least one vertex is asked for when maxPoints is positive, but the user may
// stop before maxPoints, so a caller that needs three points must check the count afterwards.
// maxPoints must not exceed kMaxPolygonVertices.
void choosePoints(CollageState& state, Polygon& polygon, int maxPoints) {
    drawGrid(state, 7);
    int k = 0;
    for (;;) {
        bool more = true;
        while (more && k < maxPoints) {
            ++k;
            polygon.vertices[static_cast<std::size_t>(k - 1)] = chooseVertex(state, k);
            // After the last possible vertex there is nothing to ask: with maxPoints = 3 the
            // question comes after vertices 1 and 2 only.
            if (k < maxPoints) {
                drawCellText(state, "weitere Punktwahl (j/n) ?", 1, 1, 3);
                more = readYesNo(state) == 'j';
                clearCellBox(state, 30, 2);
            }
        }
        polygon.m = static_cast<std::int16_t>(k);
        drawPolygon(state, polygon, 3);
        drawCellText(state, "akzeptabel? (j/n)", 1, 1, 3);
        if (readYesNo(state) == 'j') {
            clearCellBox(state, 30, 2);
            return;
        }
        // Rejected: erased, and the choice starts again from vertex 1 (the
        // grid is not drawn again).
        drawPolygon(state, polygon, 0);
        k = 0;
    }
}

void enterPolygonByCoordinates(CollageState& state, Polygon& polygon) {
    std::int16_t m = 1;
    platform::clearText();
    platform::lineEnd();
    platform::writeText(" Anzahl der Punkte: m = ");
    // Only the upper limit is tested here. For an m of 0 or less, vertexCount gives 0, the entry
    // loop is skipped and the polygon stays empty.
    common::readIntFieldAtCursor(2, m, [](std::int16_t v) { return v <= kMaxPolygonVertices; });
    polygon.m = m;

    common::showGraphicsScreen();
    const common::UnitWindow unit = common::setUnitWindow(1.0);
    // Window and frame belong to the same unit square and are replaced together, before drawAxes,
    // drawGrid and readCoordinate use them.
    state.window = unit.window;
    state.frame = unit.frame;
    common::drawAxes(7, state.frame, common::AxesForm::collage, state.glyphs);
    drawGrid(state, 7);
    platform::setColour(1);
    for (int k = 1; k <= vertexCount(polygon); ++k) {
        for (;;) {
            affine::Vec2 vertex;
            vertex.x = readCoordinate(state, platform::PointAxis::x, k, "]: x = ", 5, 1, 7);
            vertex.y = readCoordinate(state, platform::PointAxis::y, k, "]: y = ", 6, 1, 1);
            common::drawCross(screenColumn(state, vertex.x), screenRow(state, vertex.y), 4);
            drawCellText(state, "akzeptabel? (j/n)", 3, 8, 1);
            state.lastKey = common::readKeyFrom("jn");
            clearCellBox(state, 20, 9);
            clearCellBox(state, 24, 6);
            if (state.lastKey == 'j') {
                // Stored only once accepted; a refused vertex leaves the polygon's earlier value
                // in place and the inner loop asks for the same k again.
                polygon.vertices[static_cast<std::size_t>(k - 1)] = vertex;
                break;
            }
            common::drawCross(screenColumn(state, vertex.x), screenRow(state, vertex.y), 15);
        }
    }
    drawPolygon(state, polygon, 3);
}

void showCollageConstruction(CollageState& state, const Polygon& polygon, int n) {
    platform::setBackgroundColour(15);
    drawGrid(state, 7);
    drawPolygon(state, polygon, 3);
    // Keeps the index inside the map table. The images start at slot 1, so the map in slot 0 is
    // not shown, and n = 0 shows the polygon alone.
    const int count = std::clamp(n, 0, kMaxUserMaps);
    // Each image is drawn like any polygon, over the axes drawn again: where
    // an earlier outline lies on an axis, the axis is drawn over it.
    for (int k = 1; k <= count; ++k)
        drawPolygon(state, mapPolygon(polygon, state.userMaps[static_cast<std::size_t>(k)]), 4);
}

void showUserConstructionUntilKey(CollageState& state) {
    common::showGraphicsScreen();
    showCollageConstruction(state, state.polygon, state.mapCount[kUserCollage]);
    waitForKey(state);
    common::showTextScreen();
}

}  // namespace collage
