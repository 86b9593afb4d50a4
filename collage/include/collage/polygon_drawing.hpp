// The drawing aids of the constructions on the graphics screen: the closed
// polygon over the axes, the grid of the unit square, the choice of
// vertices by their coordinates, the polygon typed by coordinates, and the
// construction display of a collage (a polygon and its images).
#pragma once

#include "affine/affine_map.hpp"
#include "collage/collage_state.hpp"
#include "collage/records.hpp"

namespace collage {

// The number of vertices to draw or map: m limited to 0..10 (m <= 0 is an
// empty polygon).
int vertexCount(const Polygon& polygon);

// The polygon with every vertex mapped by the map (same m).
Polygon mapPolygon(const Polygon& polygon, const affine::AffineMap& map);

// The closed polygon alone, in the current line style: vertex k to k+1 and
// the last back to the first (one vertex: a single point).
void drawPolygonOutline(const CollageState& state, const Polygon& polygon, int colour);

// The axes in colour 7, then the closed polygon in the colour; colour 0
// erases the polygon (the axes are drawn again).
void drawPolygon(CollageState& state, const Polygon& polygon, int colour);

// Lines at t = 0, 0.1, ..., 1 across the unit square, labelled below and
// left of it; colour 0 erases. Leaves the drawing colour at 1.
void drawGrid(CollageState& state, int colour);

// The point choice: up to maxPoints vertices typed as x and y on the
// graphics screen, each accepted or typed again, then the whole polygon
// accepted or the choice started again from vertex 1. The caller has shown
// the graphics screen.
void choosePoints(CollageState& state, Polygon& polygon, int maxPoints);

// The polygon typed by coordinates: the count on the text console (m > 10
// is asked again; 0 or less gives an empty polygon), then each vertex on the
// graphics screen. Ends on the graphics screen with the polygon drawn in
// colour 3.
void enterPolygonByCoordinates(CollageState& state, Polygon& polygon);

// The construction display: the grid, the polygon in colour 3 and its
// images under userMaps[1..n] in colour 4, each drawn with the axes as
// drawPolygon draws them. The caller has shown the graphics screen.
void showCollageConstruction(CollageState& state, const Polygon& polygon, int n);

// The user collage's construction on the graphics screen (its polygon, its
// mapCount[5] images) until a key (lastKey), then the text screen again.
void showUserConstructionUntilKey(CollageState& state);

}  // namespace collage
