// Escape-time pictures plotted band by band.
#include "quadratic/escape_picture.hpp"

#include <algorithm>

#include "platform/device.hpp"
#include "platform/graphics.hpp"

namespace quadratic {

namespace {

void plotBand(const EscapeBand& band, const EscapeColours& colours) {
    for (int i = band.x0; i < band.x1; ++i) {
        for (int j = band.top; j <= band.bottom; ++j) {
            const EscapeCount point = band.at(i, j);
            int colour = -1;
            if (point.escaped) {
                if (colours.colourEscaped) colour = point.count % 16;
            } else {
                colour = colours.insideColour;
            }
            if (colour < 0) continue;
            platform::putPixel(i, j, colour);
            if (colours.mirrorRow) platform::putPixel(i, 2 * *colours.mirrorRow - j, colour);
        }
    }
}

}  // namespace

void plotEscapePicture(const EscapeJob& job, const PixelRect& rect, const EscapeColours& colours,
                       EscapeWorkers& workers) {
    PixelRect onScreen = rect;
    onScreen.left = std::max(rect.left, 0);
    onScreen.right = std::min(rect.right, platform::kMaxX);
    onScreen.top = std::max(rect.top, 0);
    onScreen.bottom = std::min(rect.bottom, platform::kMaxY);
    computeEscapePicture(
        job, onScreen,
        [&](const EscapeBand& band) {
            plotBand(band, colours);
            platform::device().refreshNow();
            return true;
        },
        workers);
}

}  // namespace quadratic
