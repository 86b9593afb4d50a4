// PNG encoding into memory, for the writers that store the file themselves
// (screenshots).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.hpp"

namespace platform::detail {

// The PNG file of the image; empty when the image is not valid or cannot be encoded.
std::vector<std::uint8_t> encodePng(const RgbImage& image);

}  // namespace platform::detail
