// Pictures made larger for print and smaller for icons.
#pragma once

#include "platform/image.hpp"

namespace fractal_tools {

// Every pixel as a factor x factor block (factor >= 1).
platform::RgbImage enlarged(const platform::RgbImage& image, int factor);

// The square of the image with its top left corner at (left, top) and the
// given side, reduced to size x size pixels; each pixel is the mean of the
// part of the square it covers (the square must lie in the image, and size
// must not exceed side).
platform::RgbImage reducedSquare(const platform::RgbImage& image, int left, int top, int side, int size);

// Like reducedSquare, for icons of line pictures on white: in each target
// pixel the mean of its non-white part is laid over white with the weight of
// the square root of that part's share, so that a line a sixth of a pixel
// wide still shows at 40 % instead of 17 %. Pictures without white come out
// as with reducedSquare.
platform::RgbImage reducedIconSquare(const platform::RgbImage& image, int left, int top, int side, int size);

// The icon of a picture on white with the white transparent, so that it
// stands on any desktop: each pixel the mean colour of its non-white part,
// opaque by the fourth root of that part's share (a line a sixth of a pixel
// wide at 64 %), so that thin lines hold on a dark background too.
platform::RgbaImage transparentIconSquare(const platform::RgbImage& image, int left, int top, int side, int size);

}  // namespace fractal_tools
