// The arithmetic of the point-pair constructions: a map from two point
// triples, and the preimage of a point.
#include <cmath>

#include "collage/map_construction.hpp"
#include "common/real48.hpp"

namespace collage {
namespace {

// Every coefficient can be kept as a stored real (so the map can be saved).
bool storable(const affine::AffineMap& map) {
    const affine::Matrix2& A = map.A;
    for (const double v : {A.a11, A.a12, A.a21, A.a22, map.b.x, map.b.y})
        if (!common::tryEncodeReal48(v)) return false;
    return true;
}

}  // namespace

double tripleDeterminant(const PointTriple& t) {
    const auto& [p1, p2, p3] = t.points;
    return (p2.x - p1.x) * (p3.y - p1.y) - (p3.x - p1.x) * (p2.y - p1.y);
}

// M has the rows (x_i, y_i, 1); N = M^-1 is its adjugate divided by D, and
// (a11, a12, b1) = N (p1, p2, p3), (a21, a22, b2) = N (q1, q2, q3).
std::optional<affine::AffineMap> solveMap(const PointTriple& preimage, const PointTriple& image) {
    const double D = tripleDeterminant(preimage);
    if (D == 0 || !std::isfinite(D)) return std::nullopt;
    const auto& [u1, u2, u3] = preimage.points;
    const double n11 = (u2.y - u3.y) / D, n12 = (u3.y - u1.y) / D, n13 = (u1.y - u2.y) / D;
    const double n21 = (u3.x - u2.x) / D, n22 = (u1.x - u3.x) / D, n23 = (u2.x - u1.x) / D;
    const double n31 = (u2.x * u3.y - u3.x * u2.y) / D, n32 = (u3.x * u1.y - u1.x * u3.y) / D,
                 n33 = (u1.x * u2.y - u2.x * u1.y) / D;
    const auto& [v1, v2, v3] = image.points;
    affine::AffineMap map;
    map.A.a11 = n11 * v1.x + n12 * v2.x + n13 * v3.x;
    map.A.a12 = n21 * v1.x + n22 * v2.x + n23 * v3.x;
    map.b.x = n31 * v1.x + n32 * v2.x + n33 * v3.x;
    map.A.a21 = n11 * v1.y + n12 * v2.y + n13 * v3.y;
    map.A.a22 = n21 * v1.y + n22 * v2.y + n23 * v3.y;
    map.b.y = n31 * v1.y + n32 * v2.y + n33 * v3.y;
    if (!storable(map)) return std::nullopt;
    return map;
}

std::optional<affine::Vec2> preimageOfPoint(const affine::AffineMap& map, affine::Vec2 q) {
    const affine::Matrix2& A = map.A;
    const double d = A.a11 * A.a22 - A.a12 * A.a21;
    if (d == 0) return std::nullopt;
    const double qx = q.x - map.b.x;
    const double qy = q.y - map.b.y;
    const affine::Vec2 p{(A.a22 * qx - A.a12 * qy) / d, (A.a11 * qy - A.a21 * qx) / d};
    if (!common::tryEncodeReal48(p.x) || !common::tryEncodeReal48(p.y)) return std::nullopt;
    return p;
}

PointTriple tripleOf(const Polygon& polygon) {
    return PointTriple{{polygon.vertices[0], polygon.vertices[1], polygon.vertices[2]}};
}

}  // namespace collage
