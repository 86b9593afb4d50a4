// Whole-factor enlargement and area-mean reduction of RGB pictures.
#include "picture_scaling.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace fractal_tools {

platform::RgbImage enlarged(const platform::RgbImage& image, int factor) {
    platform::RgbImage big;
    big.width = image.width * factor;
    big.height = image.height * factor;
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
    const long from = std::max<long>(static_cast<long>(index) * size, static_cast<long>(target) * side);
    const long to = std::min<long>(static_cast<long>(index + 1) * size, static_cast<long>(target + 1) * side);
    return std::max<long>(0, to - from);
}

}  // namespace

platform::RgbImage reducedSquare(const platform::RgbImage& image, int left, int top, int side, int size) {
    platform::RgbImage small;
    small.width = size;
    small.height = size;
    small.rgb.assign(static_cast<std::size_t>(size) * size * 3, 0);
    const long area = static_cast<long>(side) * side;
    for (int ty = 0; ty < size; ++ty) {
        const int y0 = ty * side / size;
        const int y1 = std::min(side - 1, ((ty + 1) * side - 1) / size);
        for (int tx = 0; tx < size; ++tx) {
            const int x0 = tx * side / size;
            const int x1 = std::min(side - 1, ((tx + 1) * side - 1) / size);
            long sum[3] = {0, 0, 0};
            for (int y = y0; y <= y1; ++y) {
                const long wy = overlap(y, ty, side, size);
                for (int x = x0; x <= x1; ++x) {
                    const long w = wy * overlap(x, tx, side, size);
                    const std::uint8_t* pixel =
                        &image.rgb[(static_cast<std::size_t>(top + y) * image.width + left + x) * 3];
                    for (int c = 0; c < 3; ++c) sum[c] += w * pixel[c];
                }
            }
            for (int c = 0; c < 3; ++c) {
                small.rgb[(static_cast<std::size_t>(ty) * size + tx) * 3 + c] =
                    static_cast<std::uint8_t>((sum[c] + area / 2) / area);
            }
        }
    }
    return small;
}

}  // namespace fractal_tools
