// Checks on the graphics screen of a session that the program tests share:
// where a world point lands, and whether a cell row shows glyph text.
// Header only: it uses the common library, which every program test links.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "platform/graphics.hpp"
#include "testing/session.hpp"

namespace fractal_testing {

// World to screen on 640 x 480 as the programs map it (halves away from
// zero), computed here on its own.
inline int screenX(const common::WorldWindow& w, double x) {
    return static_cast<int>(std::lround(639.0 * (x - w.xmin) / (w.xmax - w.xmin)));
}
inline int screenY(const common::WorldWindow& w, double y) {
    return static_cast<int>(std::lround(479.0 * (w.ymax - y) / (w.ymax - w.ymin)));
}

// Whether the 8-pixel cell row at (x, y) equals glyph text (code page 437)
// drawn in the colour by the common library on a cleared screen: the glyphs'
// pixels in the colour, every other pixel of the cells 0.
inline ::testing::AssertionResult showsGlyphText(const Session& session, std::string_view text, int x, int y,
                                                 int colour) {
    const std::string bytes(text);
    const Session reference = runWithDevice([&] {
        platform::showGraphics();
        common::GlyphTable table;
        common::drawGlyphText(bytes, x, y, colour, table);
    });
    const int width = 8 * static_cast<int>(bytes.size());
    for (int row = y; row < y + 8; ++row) {
        for (int column = x; column < x + width; ++column) {
            if (session.pixel(column, row) != reference.pixel(column, row)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << column << ", " << row << ") is " << session.pixel(column, row) << ", the text \""
                       << text << "\" gives " << reference.pixel(column, row);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace fractal_testing
