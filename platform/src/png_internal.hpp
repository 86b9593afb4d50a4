// PNG encoding into an open file, for the writers that publish files
// themselves (screenshots).
#pragma once

#include <cstdio>

#include "platform/image.hpp"

namespace platform::detail {

bool encodePng(std::FILE* file, const RgbImage& image);

}  // namespace platform::detail
