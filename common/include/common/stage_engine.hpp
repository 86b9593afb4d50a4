// The stage engine of the affine programs: the picture is the set. A stage
// scans the screen for lit pixels, maps each by every map of the system,
// streams the image pixels through the stage file "screen0", clears the
// screen and plots them back in file order (the last record wins).
#pragma once

#include <array>
#include <cstdint>

#include "common/screen.hpp"
#include "common/unit_frame.hpp"
#include "platform/screen_text.hpp"

namespace common {

inline constexpr const char* kStageFileName = "screen0";

// One record of "screen0": x, y, colour as little-endian int16, 6 bytes.
struct PixelRecord {
    std::int16_t x = 0, y = 0, colour = 0;
};
inline constexpr std::size_t kPixelRecordSize = 6;

enum class InitialShape {
    squareBoundary,
    fullSquare,
    equilateralTriangle,
    rightTriangle,
    fullDisc,
    quarterDisc,
    randomSubset,
    middleSquareBoundary,
    fullMiddleSquare,
    unitInterval,
};

// Menu numbers of the two programs (limitset 1..10, collage 1..9; collage
// 10 is its polygon, drawn by the program itself).
InitialShape limitSetShape(int number);
InitialShape collageShape(int number);

// Whether the world point belongs to the shape (the random subset: whether
// it lies in the unit square; the draw is separate).
bool shapeContains(InitialShape shape, double x, double y);

// Draws the shape in colour 1 on rows 0 .. maxY - 2*charHeight and records
// every lit pixel in "screen0" as (i, j, 4). n: density of the random shape
// (each pixel with probability 1/n, none when n <= 0). Where file faults
// are survived (SurvivableFileFaults), a stage file that cannot be made or
// written still leaves the whole set drawn; its FileFault comes after.
void drawInitialSet(InitialShape shape, int n, const WorldWindow& window, const UnitFrame& frame);

// Colour of map k is colours[k] (k = 1..mapCount; maps beyond 9 take
// colours[9]).
using StageColours = std::array<std::uint8_t, 10>;

// Entry i = i: map k is drawn in colour k.
constexpr StageColours mapOwnColours() {
    StageColours colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint8_t>(i);
    return colours;
}

// A system of maps as the stage engine needs it: map k (1-based) sends the
// world point (x, y) to (xOut, yOut). A concrete class, so the hot loop
// makes no indirect calls.
struct StageMap {
    double a11 = 0, a12 = 0, a21 = 0, a22 = 0, b1 = 0, b2 = 0;
};

// One stage with maps[0..mapCount-1] as maps 1..mapCount. mapCount <= 0
// writes no records (the screen is cleared). With a progress label (such as
// "Stufe 3") the stage reports how far it is, column by column. A stage
// file that cannot be made or written fails before the screen is cleared:
// where the fault is survived, the picture of the stage before stays.
void stageStep(const StageMap* maps, int mapCount, const StageColours& colours, const WorldWindow& window,
               const UnitFrame& frame, platform::ScreenText progressLabel = {});

}  // namespace common
