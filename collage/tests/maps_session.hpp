// Helpers of the tests of the map dialogues and the iteration graphics:
// whole runs of the program, world points on its screen, the stage file and
// the picture.
#pragma once

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collage_session.hpp"
#include "common/record_file.hpp"
#include "common/stage_engine.hpp"
#include "testing/picture_text.hpp"
#include "testing/screen_checks.hpp"
#include "testing/session.hpp"
#include "testing/stage_keys.hpp"

namespace collage_maps_test {

using collage_test::Fixture;
using collage_test::runCollage;
using fractal_testing::Session;

// The program's window on 640 x 480, world to screen in it, and the rows
// of the stage picture above the two text rows.
inline constexpr common::WorldWindow kCollageWindow = fractal_testing::kUnitWindow;
using fractal_testing::screenX;
using fractal_testing::screenY;
inline constexpr int kPictureBottom = fractal_testing::kStagePictureBottom;

using fractal_testing::firstStage;

using fractal_testing::coloursIn;
using fractal_testing::stageRecords;

using fractal_testing::showsPictureText;

// Lit pixels that `after` no longer has, and pixels `after` has lit that
// `before` had not.
struct PictureChange {
    long cleared = 0, added = 0;
};
inline PictureChange changeBetween(const Session& before, const Session& after, int bottom = kPictureBottom) {
    PictureChange change;
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x < 640; ++x) {
            const int was = before.pixel(x, y);
            const int is = after.pixel(x, y);
            if (was != 0 && is == 0) ++change.cleared;
            if (is != 0 && is != was) ++change.added;
        }
    return change;
}

}  // namespace collage_maps_test
