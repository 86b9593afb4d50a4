// Initiator polygons on disk: each in its own file name + ".pol", the names
// registered in the inventory "Polygone".
#pragma once

#include "collage/collage_state.hpp"

namespace collage {

// "p", "c": the polygon chosen point by point on the graphics screen, then
// its name on the text console; the ".pol" file is stored and the name
// registered (a missing inventory is created). Ends on the text console.
void constructAndStorePolygon(CollageState& state);

// "p", "r" (and initial set 10 without a polygon): the inventory, the
// number, the polygon file; then its vertices are listed and a key awaited
// (lastKey). Sets polygonLoaded and returns true when a polygon was read;
// otherwise says why, waits for a key and leaves the polygon as it was.
bool loadStoredPolygon(CollageState& state);

// An empty line, then "  P[k] = ( x, y)" for every vertex.
void listPolygonVertices(const Polygon& polygon);

}  // namespace collage
