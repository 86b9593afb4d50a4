// The sixteen built-in constants c of z -> z^2 - c, numbered 1..16, each the
// nearest 6-byte real to its decimal.
#pragma once

#include <array>

#include "quadratic/complex.hpp"

namespace quadratic {

inline constexpr int kGalleryConstantCount = 16;

// Index 0 is constant number 1.
const std::array<Complex, kGalleryConstantCount>& galleryConstants();

// nr = 1..16 (anything else is limited to that range).
const Complex& galleryConstant(int nr);

}  // namespace quadratic
