// The quadratic tests' pieces: a body run over a fresh picture, and
// reading back the texts the pictures write.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "quadratic/picture_view.hpp"
#include "testing/picture_text.hpp"
#include "testing/screen_checks.hpp"
#include "testing/session.hpp"

namespace quadratic_tests {

// Runs body over a cleared graphics screen (background 15) with a view of
// the form in the preset window, keys from the script (UTF-8, "\r" Enter).
fractal_testing::Session runOnPicture(const std::function<void(quadratic::QuadraticView&)>& body, std::string_view keys,
                                      quadratic::QuadraticForm form = quadratic::QuadraticForm::escapeTime,
                                      char preset = 'j');

// The `cells` cells at character column `column` and pixel row y read back
// as UTF-8 (x = column * 8).
inline std::string textAt(const fractal_testing::Session& s, int column, int y, int cells, int colour) {
    return fractal_testing::pictureText(s, column * 8, y, cells, colour);
}
using fractal_testing::pictureText;

// Pixel rows of the bands: the prompt row maxY - 2h, the row above it and
// the last text row.
using fractal_testing::kLastRow;
using fractal_testing::kPromptRow;
inline constexpr int kUpperPromptRow = kPromptRow - 8;

}  // namespace quadratic_tests
