// The systems that limitset and collage both have built in: Blatt, Barnsley's
// fern (Farn) and grass in the wind (Gras), each written once here. A row is
// a map x -> A x + b as a11, a12, a21, a22, b1, b2.
#pragma once

#include <array>

#include "affine/affine_map.hpp"

namespace affine {

// clang-format off
inline constexpr std::array<AffineMap, 4> kBlattMaps = {{
    {0.6, 0, 0, 0.6, 0.18, 0.36},
    {0.6, 0, 0, 0.6, 0.18, 0.12},
    {0.4, 0.3, -0.3, 0.4, 0.27, 0.36},
    {0.4, -0.3, 0.3, 0.4, 0.27, 0.09},
}};

inline constexpr std::array<AffineMap, 4> kFarnMaps = {{
    {0, 0, 0, 0.16, 0.5, 0},
    {0.849, 0.037, -0.037, 0.8495, 0.075, 0.183},
    {0.197, -0.226, 0.226, 0.197, 0.4, 0.049},
    {-0.15, 0.283, 0.26, 0.237, 0.575, -0.084},
}};

// Without wind (angle 0). Map 2 turns with the wind, each program by its
// own rule; in collage, a22 of map 1 is the second coordinate of the
// rotation centre (0.3 unless the user moves it).
inline constexpr std::array<AffineMap, 4> kGrasMaps = {{
    {0, 0, 0, 0.3, 0.5, 0.11},
    {0.6, 0, 0.0324, 0.6984, 0.2, 0.26},
    {0.3216, -0.414, 0.2784, 0.414, 0.404, 0.008},
    {0.246, 0.4368, -0.2232, 0.3492, 0.3116, 0.368},
}};
// clang-format on

}  // namespace affine
