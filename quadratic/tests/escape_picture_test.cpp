// The escape pictures on the screen against the plain plotting loop: for
// each column from left to right, each row from top to bottom, the pixel in
// the colour of its plain count and then its mirror, with putPixel. Mirrors
// that overlap the picture's own rows, pixels that are left, a viewport.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.hpp"
#include "quadratic/escape_picture.hpp"
#include "testing/case_names.hpp"
#include "testing/session.hpp"

namespace quadratic {
namespace {

const common::WorldWindow kPresetA{-1.5, 2.5, -1.5, 1.5};

struct PlotCase {
    std::string name;
    PixelRect rect;
    EscapeColours colours;
    bool viewport = false;  // drawn in the viewport (50, 40)-(400, 300), clipped
};

void plotPlain(const EscapeJob& job, const PlotCase& p) {
    for (int i = p.rect.left; i <= p.rect.right; ++i) {
        for (int j = p.rect.top; j <= p.rect.bottom; ++j) {
            const EscapeCount point = countPixel(job, i, j);
            int colour = p.colours.insideColour;
            if (point.escaped) colour = p.colours.colourEscaped ? point.count % 16 : -1;
            if (colour < 0) continue;
            platform::putPixel(i, j, colour);
            if (!p.colours.mirrorRow) continue;
            const long mirror = 2L * *p.colours.mirrorRow - j;
            if (mirror >= std::numeric_limits<int>::min() && mirror <= std::numeric_limits<int>::max()) {
                platform::putPixel(i, static_cast<int>(mirror), colour);
            }
        }
    }
}

// Stripes under the picture, so that a pixel left shows.
fractal_testing::Session screenAfter(const PlotCase& p, bool plain) {
    return fractal_testing::runWithDevice([&] {
        for (int x = 0; x <= 639; ++x)
            for (int y = 0; y <= 479; ++y) platform::putPixel(x, y, 2 + (x + y) / 7 % 3);
        if (p.viewport) platform::setViewport(50, 40, 400, 300, true);
        EscapeJob job;
        job.window = kPresetA;
        job.numits = 60;
        if (plain) {
            plotPlain(job, p);
        } else {
            EscapeWorkers workers(3);
            plotEscapePicture(job, p.rect, p.colours, workers);
        }
    });
}

class PlottedPicture : public testing::TestWithParam<PlotCase> {};

TEST_P(PlottedPicture, IsThePlainLoopsScreen) {
    const fractal_testing::Session plain = screenAfter(GetParam(), true);
    const fractal_testing::Session picture = screenAfter(GetParam(), false);
    for (int x = 0; x <= 639; ++x) {
        for (int y = 0; y <= 479; ++y) {
            ASSERT_EQ(picture.pixel(x, y), plain.pixel(x, y)) << "pixel (" << x << ", " << y << ")";
        }
    }
}

constexpr EscapeColours kColoured{.colourEscaped = true, .insideColour = 0, .mirrorRow = {}};
constexpr EscapeColours kSetOnly{.colourEscaped = false, .insideColour = 9, .mirrorRow = {}};

EscapeColours mirrored(EscapeColours colours, int row) {
    colours.mirrorRow = row;
    return colours;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlottedPicture,
    testing::Values(PlotCase{"StartApfel", {16, 16, 623, 240}, mirrored(kColoured, 240)},
                    PlotCase{"NoMirror", {0, 0, 639, 479}, kColoured},
                    PlotCase{"EscapedLeftInsideNot", {100, 50, 500, 400}, EscapeColours{true, -1, {}}},
                    // The mirror falls on rows of the picture below and above
                    // the axis; with pixels left, the earlier one shows.
                    PlotCase{"MirrorOverTheRows", {100, 100, 260, 300}, mirrored(kColoured, 200)},
                    PlotCase{"MirrorOverTheRowsLeft", {100, 100, 260, 300}, mirrored(kSetOnly, 160)},
                    PlotCase{"MirrorOverTheLowerRows", {300, 100, 420, 300}, mirrored(kSetOnly, 280)},
                    PlotCase{"AxisAboveThePicture", {0, 300, 80, 400}, mirrored(kColoured, 250)},
                    PlotCase{"AxisFarOff", {0, 0, 40, 40}, mirrored(kColoured, std::numeric_limits<int>::max())},
                    PlotCase{"InAViewport", {0, 0, 400, 300}, mirrored(kSetOnly, 150), true}),
    fractal_testing::caseName);

}  // namespace
}  // namespace quadratic
