// Shared helpers of the limitset tests: whole runs of the program from a key
// script, the screen positions of world points in its window; the colours
// in a rectangle and the records of the stage file from testing/.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_file.hpp"
#include "common/stage_engine.hpp"
#include "limitset/limitset_program.hpp"
#include "testing/picture_text.hpp"
#include "testing/screen_checks.hpp"
#include "testing/session.hpp"
#include "testing/stage_keys.hpp"

namespace limitset_test {

using fractal_testing::Session;

inline Session runLimitSet(std::string_view keys) {
    return fractal_testing::runSession(limitset::runLimitSetProgram, keys);
}

using fractal_testing::firstStage;

using fractal_testing::AroundLetters;
using fractal_testing::pictureText;
using fractal_testing::showsPictureText;

// The program's window on 640 x 480, world to screen in it, and the rows
// of the stage picture above the key lines.
inline constexpr common::WorldWindow kWindow = fractal_testing::kUnitWindow;
using fractal_testing::screenX;
using fractal_testing::screenY;
inline constexpr int kPictureBottom = fractal_testing::kStagePictureBottom;

using fractal_testing::coloursIn;
using fractal_testing::stageRecords;

using fractal_testing::valueNear;

}  // namespace limitset_test
