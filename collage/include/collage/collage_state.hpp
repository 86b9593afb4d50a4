// The one state record of the collage program. It is owned by the program
// shell and lives for the whole run; every dialogue reads and writes it, so
// a value entered once is the default of the next dialogue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "affine/affine_map.hpp"
#include "collage/records.hpp"
#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"

namespace collage {

// Collages 1..4 are built in ("Farn", "Blatt", "Drache", "Gras"), 5 is the
// user's own.
inline constexpr int kUserCollage = 5;
inline constexpr int kCollageCount = 5;

struct CollageState {
    std::int16_t g = 1;   // current collage 1..5; 0 ends the program
    std::int16_t hg = 0;  // number of maps of the user collage, 0..5
    std::int16_t h = 1;   // current map number (the menu sets it to 1 every pass)
    std::int16_t am = 1;  // initial set of the iteration graphics, 1..10
    // Number of maps of collage g; entry 5 follows hg at every menu pass.
    std::array<std::int16_t, 6> mapCount{0, 4, 4, 2, 4, 0};
    // Maps of the user collage: map k in slot k (1..5); slot 0 takes the maps
    // the user discards.
    std::array<affine::AffineMap, 6> userMaps{};
    affine::AffineMap workMap;              // the map a construction, a transfer or a report works on
    double phi = 0.0;                       // rotation angle of "Gras", radians
    affine::Vec2 rotationCentre{0.5, 0.3};  // d = (d[1], d[2]) of "Gras"
    double sc = 0.0;                        // contraction factor of the current collage
    // Fixed point of map k in slot k (1..5); empty for a map without one.
    std::array<std::optional<affine::Vec2>, 6> mapFixedPoints{};
    std::array<double, 6> mapContractions{};  // s of user maps entered in complex form, slots 1..5
    std::optional<affine::Vec2> zf;           // fixed point written by the map report
    std::optional<double> dimension;          // after complex map entry; empty when the solve fails
    Polygon polygon;                          // the loaded initiator polygon
    bool polygonLoaded = false;
    bool askCollage = true;  // show the collage selection screen at the next menu pass
    common::StageColours stageColours = common::mapOwnColours();
    char menuLetter = 0;         // letter chosen in the processing menu
    char polygonLetter = 0;      // letter chosen in the polygon sub-menu (c, r, l)
    char modeKey = 0;            // entry mode m/p/k; also the key that closes an overlay
    char lastKey = 0;            // the most recent key of yes/no questions and key waits
    PointTriple preimagePoints;  // the three-point construction
    PointTriple imagePoints;
    // The stage counter of the iteration graphics: 0 at start-up, afterwards
    // the last stage reached.
    std::int16_t stage = 0;

    common::WorldWindow window{-0.6, 1.2, -0.2, 1.2};
    common::UnitFrame frame;
    common::ScreenMetrics metrics;
    common::GlyphTable glyphs;
};

}  // namespace collage
