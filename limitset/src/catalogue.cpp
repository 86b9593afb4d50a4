#include "limitset/catalogue.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace limitset {
namespace {

struct MapRow {
    double a11, a12, a21, a22, b1, b2;
};

constexpr std::array<std::int16_t, kSystemCount + 1> kMapCounts = {0, 4, 2, 3, 3, 4, 8, 5, 4, 4, 3, 3, 5, 4, 4, 5, 3, 4};

affine::AffineMap toMap(const MapRow& row) { return {{row.a11, row.a12, row.a21, row.a22}, {row.b1, row.b2}}; }

// Systems whose maps are constants (all but 15 and 16; system 17 apart from
// its map 2). k is valid for the system.
MapRow constantRow(int g, int k) {
    const double root3 = std::sqrt(3.0);
    const double third = 1.0 / 3.0;
    const double twoThirds = 2.0 / 3.0;
    const std::size_t i = static_cast<std::size_t>(k - 1);
    switch (g) {
        case 1: {  // Koch-Kurve
            const std::array<MapRow, 4> rows = {{
                {third, 0, 0, third, 0, 0},
                {1.0 / 6.0, -root3 / 6.0, root3 / 6.0, 1.0 / 6.0, third, 0},
                {1.0 / 6.0, root3 / 6.0, -root3 / 6.0, 1.0 / 6.0, 0.5, root3 / 6.0},
                {third, 0, 0, third, twoThirds, 0},
            }};
            return rows[i];
        }
        case 2: {  // Kurz-Fraktal
            const std::array<MapRow, 2> rows = {{
                {0.5, 0, 0, 0.5, 0, 0},
                {0, -0.5, 0.5, 0, 1, 0.5},
            }};
            return rows[i];
        }
        case 3: {  // Sierpinski-Dreieck (gls.)
            const std::array<MapRow, 3> rows = {{
                {0.5, 0, 0, 0.5, 0, 0},
                {0.5, 0, 0, 0.5, 0.5, 0},
                {0.5, 0, 0, 0.5, 0.25, root3 / 4.0},
            }};
            return rows[i];
        }
        case 4: {  // Sierpinski-Dreieck (rw.)
            const std::array<MapRow, 3> rows = {{
                {0.5, 0, 0, 0.5, 0, 0},
                {0.5, 0, 0, 0.5, 0.5, 0},
                {0.5, 0, 0, 0.5, 0, 0.5},
            }};
            return rows[i];
        }
        case 5: {  // Cantor-Staub
            const std::array<MapRow, 4> rows = {{
                {0.25, 0, 0, 0.25, 0.25, 0},
                {0.25, 0, 0, 0.25, 0.75, 0.25},
                {0.25, 0, 0, 0.25, 0, 0.5},
                {0.25, 0, 0, 0.25, 0.5, 0.75},
            }};
            return rows[i];
        }
        case 6: {  // Sierpinski-Teppich
            const std::array<MapRow, 8> rows = {{
                {third, 0, 0, third, 0, 0},
                {third, 0, 0, third, third, 0},
                {third, 0, 0, third, twoThirds, 0},
                {third, 0, 0, third, 0, third},
                {third, 0, 0, third, twoThirds, third},
                {third, 0, 0, third, 0, twoThirds},
                {third, 0, 0, third, third, twoThirds},
                {third, 0, 0, third, twoThirds, twoThirds},
            }};
            return rows[i];
        }
        case 7: {  // Kreuz
            const std::array<MapRow, 5> rows = {{
                {third, 0, 0, third, third, 0},
                {third, 0, 0, third, twoThirds, third},
                {third, 0, 0, third, third, twoThirds},
                {third, 0, 0, third, 0, third},
                {third, 0, 0, third, third, third},
            }};
            return rows[i];
        }
        case 8: {  // Ornament
            const std::array<MapRow, 4> rows = {{
                {third, 0, 0, third, third, 0},
                {0, -third, third, 0, third, 0},
                {0, third, -third, 0, twoThirds, third},
                {third, 0, 0, twoThirds, third, third},
            }};
            return rows[i];
        }
        case 9: {  // Antenne
            const std::array<MapRow, 4> rows = {{
                {third, 0, 0, third, third, 0},
                {0, third, -third, 0, third, third},
                {0, -third, third, 0, twoThirds, third},
                {third, 0, 0, twoThirds, third, third},
            }};
            return rows[i];
        }
        case 10: {  // Ziergarten
            const std::array<MapRow, 3> rows = {{
                {third, 0, 0, third, third, twoThirds},
                {0, -third, 1, 0, third, 0},
                {0, third, -1, 0, twoThirds, 1},
            }};
            return rows[i];
        }
        case 11: {  // Zweig
            const std::array<MapRow, 3> rows = {{
                {0.387, 0.43, 0.43, -0.387, 0.176, 0.522},
                {0.441, -0.091, -0.009, -0.322, 0.3419, 0.5059},
                {-0.468, 0.02, -0.113, 0.015, 0.32, 0.4},
            }};
            return rows[i];
        }
        case 12: {  // Baum
            const std::array<MapRow, 5> rows = {{
                {0.195, -0.488, 0.344, 0.443, 0.4431, 0.2452},
                {0.462, 0.414, -0.252, 0.361, 0.2511, 0.5692},
                {-0.058, -0.07, 0.453, -0.111, 0.5976, 0.0969},
                {-0.035, 0.07, -0.469, -0.022, 0.4884, 0.5069},
                {-0.637, 0, 0, 0.501, 0.8562, 0.2513},
            }};
            return rows[i];
        }
        case 13: {  // Blatt
            const std::array<MapRow, 4> rows = {{
                {0.6, 0, 0, 0.6, 0.18, 0.36},
                {0.6, 0, 0, 0.6, 0.18, 0.12},
                {0.4, 0.3, -0.3, 0.4, 0.27, 0.36},
                {0.4, -0.3, 0.3, 0.4, 0.27, 0.09},
            }};
            return rows[i];
        }
        case 14: {  // Barnsley-Fan
            const std::array<MapRow, 4> rows = {{
                {0, 0, 0, 0.16, 0.5, 0},
                {0.849, 0.037, -0.037, 0.8495, 0.075, 0.183},
                {0.197, -0.226, 0.226, 0.197, 0.4, 0.049},
                {-0.15, 0.283, 0.26, 0.237, 0.575, -0.084},
            }};
            return rows[i];
        }
        default: {  // 17, Gras im Wind (map 2 at phi = 0)
            const std::array<MapRow, 4> rows = {{
                {0, 0, 0, 0.3, 0.5, 0.11},
                {0.6, 0, 0.0324, 0.6984, 0.2, 0.26},
                {0.3216, -0.414, 0.2784, 0.414, 0.404, 0.008},
                {0.246, 0.4368, -0.2232, 0.3492, 0.3116, 0.368},
            }};
            return rows[i];
        }
    }
}

// Centre angles of the copies of systems 15 and 16 (0: straight above
// (0.5, 0.5)).
constexpr double kPi = std::numbers::pi;
constexpr std::array<double, 5> kPentagonAngles = {4.0 * kPi / 5.0, 6.0 * kPi / 5.0, 8.0 * kPi / 5.0, 0.0,
                                                   2.0 * kPi / 5.0};
constexpr std::array<double, 3> kContinentAngles = {2.0 * kPi / 3.0, 4.0 * kPi / 3.0, 0.0};

// Systems 15 (Pentagon-Schneeflocke) and 16 (Dreifach-Kontinent): one copy
// per angle, scaled by s about (0.5, 0.5) and moved to the point at that
// angle on the ring of radius r about it. System 16 also turns each copy a
// quarter clockwise, and its shift goes up instead of down.
MapRow ringRow(std::span<const double> angles, int k, double t, bool quarterTurn) {
    const double sigma = std::sin(kPi / static_cast<double>(angles.size()));
    const double r = 1.0 / ((sigma + 1.0) * 2.0);
    const double s = (2.0 * t) * (sigma * r);
    const double shift = t * (sigma * r);
    const double angle = angles[static_cast<std::size_t>(k - 1)];
    const double b1 = (0.5 - std::sin(angle) * r) - shift;
    if (!quarterTurn) return {s, 0, 0, s, b1, (std::cos(angle) * r + 0.5) - shift};
    return {0, s, -s, 0, b1, (std::cos(angle) * r + 0.5) + shift};
}

// Gras im Wind, map 2: the constant matrix (0.6, 0, 0.0324, 0.6984) turned
// by phi.
MapRow grassInWindRow(double phi) {
    const double c = std::cos(phi);
    const double d = std::sin(phi);
    return {c * 0.6 - d * 0.0324,           d * (-0.6984),
            c * 0.0324 + d * 0.6,           c * 0.6984,
            (c * (-0.3) + d * 0.1) + 0.5,   (c * (-0.04) - d * 0.24) + 0.3};
}

}  // namespace

void catalogueMap(int g, int k, double t, double phi, std::int16_t& mapCount, affine::AffineMap& map) {
    if (g < 1 || g > kSystemCount) return;
    mapCount = kMapCounts[static_cast<std::size_t>(g)];
    if (k < 1 || k > mapCount) return;
    if (g == 15) {
        map = toMap(ringRow(kPentagonAngles, k, t, false));
    } else if (g == 16) {
        map = toMap(ringRow(kContinentAngles, k, t, true));
    } else if (g == 17 && k == 2) {
        map = toMap(grassInWindRow(phi));
    } else {
        map = toMap(constantRow(g, k));
    }
}

void catalogueMap(LimitSetState& state, int k) {
    catalogueMap(state.systemNumber, k, state.paramT, state.paramPhi, state.mapCount, state.currentMap);
}

std::vector<affine::AffineMap> systemMaps(int g, double t, double phi) {
    std::vector<affine::AffineMap> maps;
    if (g < 1 || g > kSystemCount) return maps;
    std::int16_t count = 0;
    affine::AffineMap map;
    int k = 1;
    do {
        catalogueMap(g, k, t, phi, count, map);
        maps.push_back(map);
        ++k;
    } while (k <= count);
    return maps;
}

}  // namespace limitset
