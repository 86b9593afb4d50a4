#include "limitset/catalogue.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "affine/shared_systems.hpp"

namespace limitset {
namespace {

// A system of the catalogue: its number of maps and, for the maps that are
// constants, their rows (systems 15 and 16 and map 2 of system 17 are
// computed from their parameter; the row of system 17's map 2 is its value
// at phi = 0).
struct SystemRows {
    std::int16_t mapCount;
    std::array<affine::AffineMap, 8> rows;
};

// The rows of a system shared with collage.
constexpr std::array<affine::AffineMap, 8> sharedRows(const std::array<affine::AffineMap, 4>& maps) {
    std::array<affine::AffineMap, 8> rows{};
    for (std::size_t i = 0; i < maps.size(); ++i) rows[i] = maps[i];
    return rows;
}

constexpr double kThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kRoot3 = std::numbers::sqrt3;

// clang-format off
constexpr std::array<SystemRows, kSystemCount + 1> kSystems = {{
    {0, {}},
    {4, {{  // 1 Koch-Kurve
        {kThird, 0, 0, kThird, 0, 0},
        {1.0 / 6.0, -kRoot3 / 6.0, kRoot3 / 6.0, 1.0 / 6.0, kThird, 0},
        {1.0 / 6.0, kRoot3 / 6.0, -kRoot3 / 6.0, 1.0 / 6.0, 0.5, kRoot3 / 6.0},
        {kThird, 0, 0, kThird, kTwoThirds, 0},
    }}},
    {2, {{  // 2 Kurz-Fraktal
        {0.5, 0, 0, 0.5, 0, 0},
        {0, -0.5, 0.5, 0, 1, 0.5},
    }}},
    {3, {{  // 3 Sierpinski-Dreieck (gls.)
        {0.5, 0, 0, 0.5, 0, 0},
        {0.5, 0, 0, 0.5, 0.5, 0},
        {0.5, 0, 0, 0.5, 0.25, kRoot3 / 4.0},
    }}},
    {3, {{  // 4 Sierpinski-Dreieck (rw.)
        {0.5, 0, 0, 0.5, 0, 0},
        {0.5, 0, 0, 0.5, 0.5, 0},
        {0.5, 0, 0, 0.5, 0, 0.5},
    }}},
    {4, {{  // 5 Cantor-Staub
        {0.25, 0, 0, 0.25, 0.25, 0},
        {0.25, 0, 0, 0.25, 0.75, 0.25},
        {0.25, 0, 0, 0.25, 0, 0.5},
        {0.25, 0, 0, 0.25, 0.5, 0.75},
    }}},
    {8, {{  // 6 Sierpinski-Teppich
        {kThird, 0, 0, kThird, 0, 0},
        {kThird, 0, 0, kThird, kThird, 0},
        {kThird, 0, 0, kThird, kTwoThirds, 0},
        {kThird, 0, 0, kThird, 0, kThird},
        {kThird, 0, 0, kThird, kTwoThirds, kThird},
        {kThird, 0, 0, kThird, 0, kTwoThirds},
        {kThird, 0, 0, kThird, kThird, kTwoThirds},
        {kThird, 0, 0, kThird, kTwoThirds, kTwoThirds},
    }}},
    {5, {{  // 7 Kreuz
        {kThird, 0, 0, kThird, kThird, 0},
        {kThird, 0, 0, kThird, kTwoThirds, kThird},
        {kThird, 0, 0, kThird, kThird, kTwoThirds},
        {kThird, 0, 0, kThird, 0, kThird},
        {kThird, 0, 0, kThird, kThird, kThird},
    }}},
    {4, {{  // 8 Ornament
        {kThird, 0, 0, kThird, kThird, 0},
        {0, -kThird, kThird, 0, kThird, 0},
        {0, kThird, -kThird, 0, kTwoThirds, kThird},
        {kThird, 0, 0, kTwoThirds, kThird, kThird},
    }}},
    {4, {{  // 9 Antenne
        {kThird, 0, 0, kThird, kThird, 0},
        {0, kThird, -kThird, 0, kThird, kThird},
        {0, -kThird, kThird, 0, kTwoThirds, kThird},
        {kThird, 0, 0, kTwoThirds, kThird, kThird},
    }}},
    {3, {{  // 10 Ziergarten
        {kThird, 0, 0, kThird, kThird, kTwoThirds},
        {0, -kThird, 1, 0, kThird, 0},
        {0, kThird, -1, 0, kTwoThirds, 1},
    }}},
    {3, {{  // 11 Zweig
        {0.387, 0.43, 0.43, -0.387, 0.176, 0.522},
        {0.441, -0.091, -0.009, -0.322, 0.3419, 0.5059},
        {-0.468, 0.02, -0.113, 0.015, 0.32, 0.4},
    }}},
    {5, {{  // 12 Baum
        {0.195, -0.488, 0.344, 0.443, 0.4431, 0.2452},
        {0.462, 0.414, -0.252, 0.361, 0.2511, 0.5692},
        {-0.058, -0.07, 0.453, -0.111, 0.5976, 0.0969},
        {-0.035, 0.07, -0.469, -0.022, 0.4884, 0.5069},
        {-0.637, 0, 0, 0.501, 0.8562, 0.2513},
    }}},
    {4, sharedRows(affine::kBlattMaps)},  // 13 Blatt
    {4, sharedRows(affine::kFarnMaps)},   // 14 Barnsley-Fan
    {5, {}},  // 15 Pentagon-Schneeflocke: ringRow
    {3, {}},  // 16 Dreifach-Kontinent: ringRow
    {4, sharedRows(affine::kGrasMaps)},   // 17 Gras im Wind (map 2: grassInWindRow)
}};
// clang-format on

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
affine::AffineMap ringRow(std::span<const double> angles, int k, double t, bool quarterTurn) {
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
// by phi, with this program's own shift.
affine::AffineMap grassInWindRow(double phi) {
    const affine::Matrix2& a = affine::kGrasMaps[1].A;
    const double c = std::cos(phi);
    const double d = std::sin(phi);
    // clang-format off
    return {c * a.a11 - d * a.a21,          d * -a.a22,
            c * a.a21 + d * a.a11,          c * a.a22,
            (c * (-0.3) + d * 0.1) + 0.5,   (c * (-0.04) - d * 0.24) + 0.3};
    // clang-format on
}

}  // namespace

void catalogueMap(int g, int k, double t, double phi, std::int16_t& mapCount, affine::AffineMap& map) {
    if (g < 1 || g > kSystemCount) return;
    const SystemRows& system = kSystems[static_cast<std::size_t>(g)];
    mapCount = system.mapCount;
    if (k < 1 || k > mapCount) return;
    if (g == 15) {
        map = ringRow(kPentagonAngles, k, t, false);
    } else if (g == 16) {
        map = ringRow(kContinentAngles, k, t, true);
    } else if (g == 17 && k == 2) {
        map = grassInWindRow(phi);
    } else {
        map = system.rows[static_cast<std::size_t>(k - 1)];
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

std::string systemName(int g) {
    static const std::array<const char*, 17> names = {"Koch-Kurve",
                                                      "Kurz-Fraktal",
                                                      "Sierpinski-Dreieck (gls.)",
                                                      "Sierpinski-Dreieck (rw.)",
                                                      "Cantor-Staub",
                                                      "Sierpinski-Teppich",
                                                      "Kreuz",
                                                      "Ornament",
                                                      "Antenne",
                                                      "Ziergarten",
                                                      "Zweig",
                                                      "Baum",
                                                      "Blatt",
                                                      "Barnsley-Fan",
                                                      "Pentagon-Schneeflocke",
                                                      "Dreifach-Kontinent",
                                                      "Gras im Wind"};
    if (g < 1 || g > 17) return {};
    return names[static_cast<std::size_t>(g - 1)];
}

}  // namespace limitset
