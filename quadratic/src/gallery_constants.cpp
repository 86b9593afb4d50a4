/*
 * Supplies the gallery's constants c by number, counted from 1. The decimals are rounded once to
 * the 6-byte real format, and later calls share that table.
 */
#include "quadratic/gallery_constants.hpp"

#include <algorithm>

#include "common/real48.hpp"

namespace quadratic {

namespace {

constexpr std::array<Complex, kGalleryConstantCount> kDecimals = {{
    {-0.31, 0.04},
    {0.11, 0.6557},
    {0.12, 0.74},
    {-0.3, 0.55},
    {0.194, 0.6557},
    {0.74543, 0.11301},
    {1.25, 0},
    {0.481762, -0.531657},
    {0.39054, -0.58679},
    {0.15652, -1.03225},
    {-0.11031, -0.67037},
    {-0.27334, 0.00742},
    {0, 0.5},
    {1, 0.1},
    {1.15, 0.25},
    {1.3, 0.05},
}};

std::array<Complex, kGalleryConstantCount> roundedTable() {
    std::array<Complex, kGalleryConstantCount> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {common::roundToReal48(kDecimals[i].re), common::roundToReal48(kDecimals[i].im)};
    return table;
}

}  // namespace

// The local static is built on the first call, so it is ready even for callers that run during
// static initialisation.
const std::array<Complex, kGalleryConstantCount>& galleryConstants() {
    static const std::array<Complex, kGalleryConstantCount> table = roundedTable();
    return table;
}

// Numbers out of range are clamped: 0 gives the first entry, (-0.31, 0.04) after rounding, and one
// above the count gives the last.
const Complex& galleryConstant(int nr) {
    return galleryConstants()[static_cast<std::size_t>(std::clamp(nr, 1, kGalleryConstantCount) - 1)];
}

}  // namespace quadratic
