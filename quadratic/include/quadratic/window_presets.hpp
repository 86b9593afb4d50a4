// The named world windows of the quadratic pictures, all of the 4:3 shape
// of the screen.
#pragma once

#include <optional>

#include "common/screen.hpp"
#include "quadratic/picture_view.hpp"

namespace quadratic {

// a (-1.5, 2.5, -1.5, 1.5)  b (-2.4, 4.8, -2.7, 2.7)  f (-3.2, 3.2, -2.4, 2.4)
// i, j (-2.4, 2.4, -1.8, 1.8)  m (-0.1, 1.1, -0.05, 0.85)
// w (-0.4, 0.8, -0.05, 0.85)  z (-4, 4, -3, 3); each value the nearest
// 6-byte real. The inverse form has no f. Empty for any other letter.
std::optional<common::WorldWindow> windowPreset(char letter, QuadraticForm form);

// Sets the view's window to the preset (other letters keep the window) and
// recomputes the unit frame.
void applyWindowPreset(QuadraticView& view, char letter);

// Sets the window and recomputes the unit frame.
void setWindow(QuadraticView& view, const common::WorldWindow& window);

}  // namespace quadratic
