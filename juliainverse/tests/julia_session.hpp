// Shared pieces of the juliainverse tests: whole runs of the program from a
// key script, the screen positions of world points in its windows, the
// records of its files, and picture texts.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/stage_engine.hpp"
#include "quadratic/complex.hpp"
#include "testing/picture_text.hpp"
#include "testing/screen_checks.hpp"
#include "testing/session.hpp"

namespace juliainverse_test {

using fractal_testing::Session;

Session runJulia(std::string_view keys, const fractal_testing::SessionOptions& options = {});

// The windows of the pictures: preset j (the Julia pictures) and preset a
// (the parameter overview), 640 x 480.
struct Window {
    double xmin, xmax, ymin, ymax;
    int column(double x) const { return fractal_testing::screenX({xmin, xmax, ymin, ymax}, x); }
    int row(double y) const { return fractal_testing::screenY({xmin, xmax, ymin, ymax}, y); }
};
inline constexpr Window kJuliaWindow{-2.4, 2.4, -1.8, 1.8};
inline constexpr Window kOverviewWindow{-1.5, 2.5, -1.5, 1.5};

// Pixel rows of the text rows: the top one (h), the prompt row maxY - 2h and
// the last one maxY - h.
inline constexpr int kTopRow = 8;
using fractal_testing::kLastRow;
using fractal_testing::kPromptRow;

// The records of the stage file and of a Complex record file.
using fractal_testing::stageRecords;
std::vector<quadratic::Complex> complexRecords(const Session& session, const std::string& name);

// Picture texts (UTF-8) at character column `column` and pixel row y.
using fractal_testing::showsPictureText;
inline ::testing::AssertionResult showsTextAt(const Session& session, int column, int y, std::string_view utf8,
                                              int colour) {
    return showsPictureText(session, utf8, column * 8, y, colour);
}

// Number of pixels with the value in a disc of `radius` pixels around (x, y).
long countNear(const Session& session, int x, int y, int radius, int value);

// Keys: menu letter i, the constant c typed and accepted, the outer radius
// and, when asked, the inner one, then j at the first "weiter".
std::string setIterationStart(std::string_view c1, std::string_view c2, std::string_view r, std::string_view r0 = {});

}  // namespace juliainverse_test
