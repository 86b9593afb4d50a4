// The one state record of the limitset program. It is owned by the program
// shell and lives for the whole run; the menus, the stage loop, the map
// output and the dimension page read and write it, so a value entered once
// is the default of the next dialogue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "affine/affine_map.hpp"
#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"

namespace limitset {

// The colour table has entries 0..9, so a system has at most 9 maps (the
// catalogue's largest has 8).
inline constexpr int kMaxMaps = 9;

struct LimitSetState {
    std::int16_t systemNumber = 1;      // g: 1..17, 0 ends the program
    std::int16_t initialSetNumber = 1;  // am: 1..10
    // n: the random initial set takes each pixel with probability 1/n; while
    // the stage loop runs the same variable counts the stages.
    std::int16_t density = 2;
    double paramT = 1.0;           // t of systems 15 and 16, back to 1 on every system menu
    double paramPhi = 0.0;         // angle of system 17 in radians
    double angleDegrees = 0.0;     // the angle as last typed into the phi field
    std::int16_t mapIndex = 1;     // h: number of the map last chosen for output
    std::int16_t mapCount = 0;     // number of maps of system g, set by the catalogue
    affine::AffineMap currentMap;  // last map built by the catalogue
    // Fixed point of map k at index k (1..mapCount), filled when an iteration
    // starts; empty for a map without one.
    std::array<std::optional<affine::Vec2>, kMaxMaps + 1> fixedPoints{};
    common::StageColours stageColours = common::mapOwnColours();
    common::WorldWindow window{-0.6, 1.2, -0.2, 1.2};
    common::UnitFrame frame;
    common::ScreenMetrics metrics;
    double eps = 0.001;  // tolerance of the dimension solve
    char lastKey = 0;
    char menuLetter = 0;  // i, a or d
    common::GlyphTable glyphs;
};

}  // namespace limitset
