// The unit window of the affine pictures and its axes.
#pragma once

#include <cstdint>

#include "common/glyph_text.hpp"
#include "common/screen.hpp"

namespace common {

struct UnitFrame {
    std::int16_t x0s = 0, y0s = 0, x1s = 0, y1s = 0;
};

struct UnitWindow {
    WorldWindow window;
    UnitFrame frame;
};

UnitWindow setUnitWindow(double a);
UnitFrame unitFrameOf(const WorldWindow& window);  // screen positions of world 0 and 1

enum class AxesForm { collage, limitSet };  // generator uses the collage form

void drawAxes(int colour, const UnitFrame& frame, AxesForm form, GlyphTable& table);

}  // namespace common
