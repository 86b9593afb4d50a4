// Escape-time pictures on the screen: the counts of escape_kernel.hpp
// plotted column by column from left to right, each band presented as soon
// as it is counted, so the picture grows while the window stays alive.
#pragma once

#include <optional>

#include "platform/screen_text.hpp"
#include "quadratic/escape_kernel.hpp"

namespace quadratic {

// How the counts become pixels.
struct EscapeColours {
    bool colourEscaped = true;  // an escaping point in colour count mod 16; false: the pixel is left
    int insideColour = 1;       // a point that does not escape; -1: the pixel is left
    // When set (the row y0s of the real axis), every pixel (i, j) is also
    // plotted at (i, 2 * mirrorRow - j), right after (i, j).
    std::optional<int> mirrorRow;
};

// Plots the rectangle as the plain loop would: for each column i from left
// to right, for each row j from top to bottom, the pixel (i, j) (and its
// mirror) in the colour of its count. Only the part of the rectangle on the
// screen is counted (anything else would not be seen). Returns after the
// last band is presented.
void plotEscapePicture(const EscapeJob& job, const PixelRect& rect, const EscapeColours& colours,
                       EscapeWorkers& workers = escapeWorkers());
// The same, reporting how far the picture is under the label (such as
// "Apfelmännchen", code page 437) band by band.
void plotEscapePicture(const EscapeJob& job, const PixelRect& rect, const EscapeColours& colours,
                       platform::ScreenText progressLabel, EscapeWorkers& workers = escapeWorkers());

}  // namespace quadratic
