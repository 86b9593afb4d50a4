// Questions and number entries while a picture is shown. Numbers are typed
// on a console line; the platform shows the typed text in its input band
// over the picture, nothing of it is drawn into the picture.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/screen.hpp"
#include "platform/device.hpp"
#include "quadratic/picture_view.hpp"

namespace quadratic {

// Draws q + " (j/n) ?" so that it ends at character column 80 (after
// clearing from there to the right edge of the bottom band), reads keys
// until j or n; true for j. The question stays on the screen.
// Escape-time form: in the current drawing colour. Inverse form: in colour
// 7, and the same box is cleared again after the answer.
bool askYesNo(QuadraticView& view, platform::ScreenText question);

// The status line of the Apfelmännchen: the window, r and numits on the row
// maxY - 2h in the colour, after clearing the wide bottom band, ending with
// "weiter...Taste". The caller reads the key.
void drawStatusLine(QuadraticView& view, const common::WorldWindow& window, double r, std::int16_t numits, int colour);

// A one-line reason for a refused entry, drawn at (w, maxY - h) in colour 7
// (the row below the prompts) after clearing that row, ended with "..." at
// the right edge when it is longer; clearRefusal removes
// a shown one and puts back the picture's pixels it covered.
void showRefusal(QuadraticView& view, platform::ScreenText reason);
void clearRefusal(QuadraticView& view);

// An integer typed as a console line, asked again until it parses and lies
// in lo..hi. With a reason, a refused entry shows it (showRefusal) until an
// entry is accepted; without one the loop is silent.
long readIntegerInPicture(QuadraticView& view, long lo, long hi, platform::ScreenText reason = {});

// A real typed as a console line (common::readRealAtCursor: text that does
// not parse, or a number too large for a stored real, is asked again
// silently), asked again until accept(value) holds. With a reason, a value
// refused by accept shows it until an entry is accepted.
double readRealInPicture(QuadraticView& view, const std::function<bool(double)>& accept = {},
                         platform::ScreenText reason = {});
// The same for one coordinate of a point of the view's picture: a click on
// the picture answers it too (platform/pointer.hpp).
double readRealInPicture(QuadraticView& view, platform::PointAxis axis, const std::function<bool(double)>& accept = {},
                         platform::ScreenText reason = {});

// The escape radius and iteration count of the dialogues: r above 10^9
// (the squares would overflow) and numits of 32767 or more (the count could
// not pass it) are refused.
inline constexpr double kMaxEscapeRadius = 1e9;
inline constexpr long kMaxIterations = 32766;
double readEscapeRadius(QuadraticView& view);
std::int16_t readIterationCount(QuadraticView& view);

}  // namespace quadratic
