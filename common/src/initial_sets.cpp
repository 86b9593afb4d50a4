// The initial shapes of the stage pictures and their drawing.
#include <array>
#include <cmath>

#include "common/fatal_error.hpp"
#include "common/record_batch.hpp"
#include "common/record_file.hpp"
#include "common/stage_engine.hpp"
#include "platform/clock.hpp"
#include "platform/graphics.hpp"

namespace common {

namespace {

// Tolerance of the line-like shapes in world units. It applies on both sides, so a line is just
// under 0.01 thick.
constexpr double kEps = 0.005;

// clang-format off
constexpr std::array<InitialShape, 10> kLimitSetShapes = {
    InitialShape::squareBoundary,       InitialShape::fullSquare,   InitialShape::equilateralTriangle,
    InitialShape::rightTriangle,        InitialShape::fullDisc,     InitialShape::quarterDisc,
    InitialShape::randomSubset,         InitialShape::middleSquareBoundary, InitialShape::fullMiddleSquare,
    InitialShape::unitInterval,
};

// The order is the meaning of the numbers passed to collageShape and differs from the list above:
// 3 is the quarter disc here, the equilateral triangle there.
constexpr std::array<InitialShape, 9> kCollageShapes = {
    InitialShape::squareBoundary, InitialShape::fullSquare,   InitialShape::quarterDisc,
    InitialShape::fullDisc,       InitialShape::rightTriangle, InitialShape::randomSubset,
    InitialShape::middleSquareBoundary, InitialShape::fullMiddleSquare, InitialShape::unitInterval,
};
// clang-format on

// The boundary of the square [c - h, c + h]^2, eps thick.
bool onSquareBoundary(double x, double y, double centre, double half) {
    // Along an edge the limit is exact, across it kEps is allowed. With centre 0.5 and half 0.25,
    // (0.5, 0.753) belongs to the upper edge, but (0.753, 0.753) lies beyond the ends of both
    // edges and does not.
    const bool alongX = std::abs(x - centre) <= half;
    const bool alongY = std::abs(y - centre) <= half;
    return (alongX && std::abs(y - (centre - half)) < kEps) || (alongX && std::abs(y - (centre + half)) < kEps) ||
           (alongY && std::abs(x - (centre - half)) < kEps) || (alongY && std::abs(x - (centre + half)) < kEps);
}

bool inSquare(double x, double y, double centre, double half) {
    return std::abs(x - centre) <= half && std::abs(y - centre) <= half;
}

}  // namespace

// Numbers count from 1; one outside the list gives the square's boundary rather than an error.
InitialShape limitSetShape(int number) {
    return number >= 1 && number <= 10 ? kLimitSetShapes[static_cast<std::size_t>(number - 1)]
                                       : InitialShape::squareBoundary;
}

InitialShape collageShape(int number) {
    return number >= 1 && number <= 9 ? kCollageShapes[static_cast<std::size_t>(number - 1)]
                                      : InitialShape::squareBoundary;
}

bool shapeContains(InitialShape shape, double x, double y) {
    // Computed once, as drawInitialSet comes here for every pixel it tests.
    static const double kRoot3 = std::sqrt(3.0);
    switch (shape) {
        case InitialShape::squareBoundary: return onSquareBoundary(x, y, 0.5, 0.5);
        case InitialShape::fullSquare:
        // The random subset has the whole square as its region; drawInitialSet does the thinning.
        case InitialShape::randomSubset: return inSquare(x, y, 0.5, 0.5);
        // Corners (0, 0), (1, 0) and (0.5, root 3 / 2); the two slanted sides meet where x = 1 -
        // x.
        case InitialShape::equilateralTriangle: return y >= 0 && kRoot3 * x >= y && kRoot3 * (1 - x) >= y;
        case InitialShape::rightTriangle: return x >= 0 && y >= 0 && x + y <= 1;
        case InitialShape::fullDisc: return (y - 0.5) * (y - 0.5) + (x - 0.5) * (x - 0.5) <= 0.25;
        case InitialShape::quarterDisc: return x >= 0 && y >= 0 && y * y + x * x <= 1;
        case InitialShape::middleSquareBoundary: return onSquareBoundary(x, y, 0.5, 0.25);
        case InitialShape::fullMiddleSquare: return inSquare(x, y, 0.5, 0.25);
        case InitialShape::unitInterval: return std::abs(x - 0.5) <= 0.5 && std::abs(y) < kEps;
    }
    // Reached only by a value that has no case above.
    return false;
}

void drawInitialSet(InitialShape shape, int n, const WorldWindow& window, const UnitFrame& frame) {
    const ScreenMetrics& m = screenMetrics();
    // Pixels 0..maxX span the window, so there are maxX steps between its edges, not maxX + 1.
    const double dx = (window.xmax - window.xmin) / m.maxX;
    const double dy = (window.ymax - window.ymin) / m.maxY;
    platform::seedRandomFromClock();
    // The picture is the set: a stage file that cannot be written (where
    // its faults are survived) stops the records, not the drawing.
    DeferredFileFault records;
    RecordFile file(kStageFileName, kPixelRecordSize);
    records.run([&] { file.create(); });
    // Declared after the file it writes to, so it is destroyed before it.
    RecordBatch batch(file);
    // Leaves two character heights free at the bottom: with maxY 479 and charHeight 8 the last row
    // is 463, and rows 464..479 stay untouched.
    const int lastRow = m.maxY - 2 * m.charHeight;
    for (int i = 0; i <= m.maxX; ++i) {
        const double x = (i - frame.x0s) * dx;
        for (int j = 0; j <= lastRow; ++j) {
            // Screen rows grow downwards and y grows upwards, hence the reversed difference; row
            // y0s is y = 0.
            const double y = (frame.y0s - j) * dy;
            if (!shapeContains(shape, x, y)) continue;
            // A point of the random subset stays when the draw from n gives 0. Testing n first
            // keeps 0 and negative values away from randomBelow; the set is empty then.
            if (shape == InitialShape::randomSubset && (n <= 0 || platform::randomBelow(n) != 0)) continue;
            platform::putPixel(i, j, 1);
            records.run([&] { batch.add(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), 4); });
        }
    }
    // The batch goes first: records it still holds must reach the file before it is closed.
    records.run([&] {
        batch.flush();
        file.close();
    });
    // A fault of the stage file goes on to the caller only here, when the picture is complete.
    records.rethrow();
}

}  // namespace common
