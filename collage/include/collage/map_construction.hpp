// Maps built from points: an affine map of the plane is fixed by the images
// of three points that are not on one line. The three-point construction
// ("k"), the acceptance dialogue that stores a map in the user collage, the
// collage construction from a polygon and image triangles ("c"), and the
// images or preimages of a polygon under one map of the collage ("b", "u").
#pragma once

#include <cstdint>
#include <optional>

#include "affine/affine_map.hpp"
#include "collage/collage_state.hpp"
#include "collage/records.hpp"

namespace collage {

// D = (x2 - x1)(y3 - y1) - (x3 - x1)(y2 - y1): zero when the three points lie
// on one line.
double tripleDeterminant(const PointTriple& points);

// The map with A p_i + b = q_i for the preimage points p_i and image points
// q_i. Empty when the preimage points lie on one line (D = 0) or a
// coefficient is too large for a stored real.
std::optional<affine::AffineMap> solveMap(const PointTriple& preimage, const PointTriple& image);

// The point P with A P + b = Q; empty when det(A) = 0 (or P is too large for
// a stored real).
std::optional<affine::Vec2> preimageOfPoint(const affine::AffineMap& map, affine::Vec2 q);

// The first three vertices of a polygon as a triple.
PointTriple tripleOf(const Polygon& polygon);

// "k": three preimage points, three image points, the map solved from them
// into workMap, then accept and store with the proposed number h and the
// range 0..mapCount[5] (at most 5). Starts and ends on the text console.
void runThreePointConstruction(CollageState& state);

// The map report of workMap with the number h, " Ist das akzeptabel (j/n) ?",
// and on j the storage number (lo..hi, hi at most 5) under which workMap goes
// into userMaps. On n nothing is stored and h is unchanged.
void acceptAndStore(CollageState& state, int lo, int hi);

// The triangle choice on the graphics screen: three vertex numbers of the
// polygon, each asked again until it is a number 1..m, then the triangle
// drawn dashed and thick in colour 3.
Polygon chooseTriangle(CollageState& state, const Polygon& polygon);

// "c": a preimage polygon, a preimage triangle from its vertices, then up to
// five image triangles, each giving map n of the user collage; mapCount[5]
// := n. Starts on the text console, ends on it.
void runCollageConstruction(CollageState& state);

// "b" (backward = false) and "u" (backward = true): the polygon with its
// image or preimage under one map of collage g, as a table and a picture,
// until the user has no further polygon (the closing question is the
// shell's).
void runPolygonImageDialogue(CollageState& state, bool backward);

}  // namespace collage
