// Whole-factor enlargement and area-mean reduction of RGB pictures.
#include "picture_scaling.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace fractal_tools {

// Each source row is widened once into `row`, which is then copied `factor` times into the result.
platform::RgbImage enlarged(const platform::RgbImage& image, int factor) {
    platform::RgbImage big;
    big.width = image.width * factor;
    big.height = image.height * factor;
    // The cast comes first so that the product is formed in std::size_t; the width and height
    // themselves are still int products.
    big.rgb.resize(static_cast<std::size_t>(big.width) * big.height * 3);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(big.width) * 3);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* source = &image.rgb[static_cast<std::size_t>(y) * image.width * 3];
        for (int x = 0; x < image.width; ++x) {
            for (int k = 0; k < factor; ++k) {
                std::copy_n(source + static_cast<std::size_t>(x) * 3, 3,
                            &row[(static_cast<std::size_t>(x) * factor + k) * 3]);
            }
        }
        for (int k = 0; k < factor; ++k) {
            std::copy(row.begin(), row.end(), &big.rgb[(static_cast<std::size_t>(y) * factor + k) * row.size()]);
        }
    }
    return big;
}

namespace {

// The share of source pixel `index` (of `side`) in target pixel `target`
// (of `size`), in units of 1 / size of a source pixel: target pixel t
// covers [t * side, (t + 1) * side) in units of 1 / size.
long overlap(int index, int target, int side, int size) {
    // Both pixels are measured on one integer scale, where a source pixel is `size` long and a
    // target pixel `side` long. For side 6 and size 4, target pixel 1 covers [6, 12): source pixel
    // 1, at [4, 8), gives 2 and source pixel 2, at [8, 12), gives 4, together `side`.
    const long from = std::max<long>(static_cast<long>(index) * size, static_cast<long>(target) * side);
    const long to = std::min<long>(static_cast<long>(index + 1) * size, static_cast<long>(target + 1) * side);
    // Intervals that do not meet give a negative difference, which counts as no share.
    return std::max<long>(0, to - from);
}

}  // namespace

namespace {

// The square reduced; `finish` makes a target pixel from the weighted sums
// of all its source pixels and of its non-white ones (weights in units of
// 1 / size^2 of a source pixel, adding up to side^2).
struct AreaSums {
    // `all` takes in white pixels as well; `ink` and `inkWeight` leave them out, so ink /
    // inkWeight is the mean colour of the non-white part.
    long all[3] = {0, 0, 0};
    long ink[3] = {0, 0, 0};
    long inkWeight = 0;
};

// The target pixels, `channels` bytes each, row by row.
template <typename Finish>
std::vector<std::uint8_t> reducedPixels(const platform::RgbImage& image, int left, int top, int side, int size,
                                        std::size_t channels, Finish finish) {
    // The zeros matter: transparentIconSquare leaves a pixel without ink untouched and relies on
    // its four bytes being 0.
    std::vector<std::uint8_t> small(static_cast<std::size_t>(size) * size * channels, 0);
    for (int ty = 0; ty < size; ++ty) {
        const int y0 = ty * side / size;
        // The last source row that target row `ty` touches; the - 1 keeps out a row that only
        // begins where the target row ends. With side 6, size 4 and ty 1, the rows run from 6 / 4
        // = 1 to 11 / 4 = 2.
        const int y1 = std::min(side - 1, ((ty + 1) * side - 1) / size);
        for (int tx = 0; tx < size; ++tx) {
            const int x0 = tx * side / size;
            const int x1 = std::min(side - 1, ((tx + 1) * side - 1) / size);
            AreaSums sums;
            for (int y = y0; y <= y1; ++y) {
                const long wy = overlap(y, ty, side, size);
                for (int x = x0; x <= x1; ++x) {
                    // The weight is the product of the row and column shares. Over one target
                    // pixel these add up to side * side, such as (2 + 4) * (2 + 4) = 36 for side
                    // 6, which is why the callers divide by that area.
                    const long w = wy * overlap(x, tx, side, size);
                    const std::uint8_t* pixel =
                        &image.rgb[(static_cast<std::size_t>(top + y) * image.width + left + x) * 3];
                    // Only pure white counts as background; a pixel of 254, 255, 255 is already
                    // ink.
                    const bool white = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
                    for (int c = 0; c < 3; ++c) {
                        sums.all[c] += w * pixel[c];
                        if (!white) sums.ink[c] += w * pixel[c];
                    }
                    if (!white) sums.inkWeight += w;
                }
            }
            finish(sums, &small[(static_cast<std::size_t>(ty) * size + tx) * channels]);
        }
    }
    return small;
}

// Wraps the three-channel result as an RgbImage; the four-channel icon calls reducedPixels
// directly.
template <typename Finish>
platform::RgbImage reduced(const platform::RgbImage& image, int left, int top, int side, int size, Finish finish) {
    platform::RgbImage small;
    small.width = size;
    small.height = size;
    small.rgb = reducedPixels(image, left, top, side, size, 3, finish);
    return small;
}

}  // namespace

// Adding half the area before the integer division rounds to the nearest value. One black column
// in a white 6x6 square reduced to one pixel gives (7650 + 18) / 36 = 213.
platform::RgbImage reducedSquare(const platform::RgbImage& image, int left, int top, int side, int size) {
    const long area = static_cast<long>(side) * side;
    return reduced(image, left, top, side, size, [area](const AreaSums& sums, std::uint8_t* pixel) {
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((sums.all[c] + area / 2) / area);
    });
}

platform::RgbImage reducedIconSquare(const platform::RgbImage& image, int left, int top, int side, int size) {
    const double area = static_cast<double>(side) * side;
    return reduced(image, left, top, side, size, [area](const AreaSums& sums, std::uint8_t* pixel) {
        // Without ink there is no mean colour, and the division by inkWeight below would be by
        // zero.
        if (sums.inkWeight == 0) {
            pixel[0] = pixel[1] = pixel[2] = 255;
            return;
        }
        // The weight runs from just above 0 to 1. For an ink share of 6 / 36 it is 0.408, so a
        // black line comes out as 255 * 0.592, rounded to 151; without any white it is 1 and the
        // plain mean remains.
        const double weight = std::sqrt(static_cast<double>(sums.inkWeight) / area);
        for (int c = 0; c < 3; ++c) {
            const double ink = static_cast<double>(sums.ink[c]) / static_cast<double>(sums.inkWeight);
            pixel[c] = static_cast<std::uint8_t>(std::lround(255.0 * (1.0 - weight) + ink * weight));
        }
    });
}

platform::RgbaImage transparentIconSquare(const platform::RgbImage& image, int left, int top, int side, int size) {
    const double area = static_cast<double>(side) * side;
    platform::RgbaImage icon;
    icon.width = size;
    icon.height = size;
    icon.rgba = reducedPixels(image, left, top, side, size, 4, [area](const AreaSums& sums, std::uint8_t* pixel) {
        if (sums.inkWeight == 0) return;  // transparent
        // The square root taken twice is the fourth root: an ink share of 6 / 36 gives 0.639 and
        // an opacity of 163.
        const double weight = std::sqrt(std::sqrt(static_cast<double>(sums.inkWeight) / area));
        for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<std::uint8_t>(
                std::lround(static_cast<double>(sums.ink[c]) / static_cast<double>(sums.inkWeight)));
        // Opacity goes into the fourth byte alone; the colour bytes hold the full ink colour, not
        // scaled by it.
        pixel[3] = static_cast<std::uint8_t>(std::lround(255.0 * weight));
    });
    return icon;
}

}  // namespace fractal_tools
