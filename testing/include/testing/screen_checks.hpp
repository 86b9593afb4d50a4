// Checks on the graphics screen of a session that the program tests share:
// where a world point lands, whether a cell row shows glyph text, the
// colours in a rectangle, and the records of the stage file the stage
// pictures are replotted from.
// Header only: it uses the common library, which every program test links.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/glyph_text.hpp"
#include "common/record_file.hpp"
#include "common/screen.hpp"
#include "common/stage_engine.hpp"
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

// The values of the lit pixels in the rectangle (corners included).
inline std::set<int> coloursIn(const Session& session, int x1, int y1, int x2, int y2) {
    std::set<int> colours;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (const int value = session.pixel(x, y); value != 0) colours.insert(value);
        }
    }
    return colours;
}

// The records of the stage file (common::kStageFileName) as the session left
// it; a partial record at the end is left out.
inline std::vector<common::PixelRecord> stageRecords(const Session& session) {
    const std::vector<std::uint8_t> bytes = session.fileBytes(common::kStageFileName);
    std::vector<common::PixelRecord> records;
    for (std::size_t at = 0; at + common::kPixelRecordSize <= bytes.size(); at += common::kPixelRecordSize) {
        const std::uint8_t* record = bytes.data() + at;
        records.push_back({common::getInt16(record), common::getInt16(record + 2), common::getInt16(record + 4)});
    }
    return records;
}

}  // namespace fractal_testing
