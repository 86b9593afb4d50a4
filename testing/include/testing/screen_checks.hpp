// Checks on the graphics screen of a session that the program tests share:
// where a world point lands, the values near a pixel and the colours in a
// rectangle, and the records of
// the stage file the stage pictures are replotted from (texts in pictures:
// testing/picture_text.hpp).
// Header only: it uses the common library, which every program test links.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "common/record_file.hpp"
#include "common/screen.hpp"
#include "common/stage_engine.hpp"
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

// The window of limitset and collage on 640 x 480: the unit frame's
// -0.6..1.2 x -0.2..1.2; world to screen in it; the rows of their stage
// pictures above the two key lines at the bottom.
inline constexpr common::WorldWindow kUnitWindow{-0.6, 1.2, -0.2, 1.2};
inline int screenX(double x) { return screenX(kUnitWindow, x); }
inline int screenY(double y) { return screenY(kUnitWindow, y); }
inline constexpr int kStagePictureBottom = 479 - 2 * 8 - 1;

// The pixel rows of the two text rows at the bottom of a picture (8 pixels
// each, maxY - 2h and maxY - h): the prompts, and below them refusals and
// notes.
inline constexpr int kPromptRow = 479 - 16;
inline constexpr int kLastRow = 479 - 8;

// Whether a pixel within one step of (x, y) has the value.
inline bool valueNear(const Session& session, int x, int y, int value) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (session.pixel(x + dx, y + dy) == value) return true;
    return false;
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
