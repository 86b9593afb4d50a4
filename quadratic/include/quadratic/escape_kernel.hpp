// Escape counts of whole pictures: every core, every vector lane, and the
// counts identical, pixel for pixel, to the plain loops of escape_count.hpp
// in double precision.
//
// A picture is a rectangle of pixels counted column by column. The counts
// of a band of columns are kept column-major (column i, row j at
// (i - band.x0) * height + (j - top)).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "common/screen.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/escape_count.hpp"
#include "quadratic/escape_workers.hpp"
#include "quadratic/picture_view.hpp"

namespace quadratic {

enum class EscapePlane {
    parameter,  // start 0, the pixel is c (escapeCountParameter)
    julia,      // the pixel is the start, c fixed (escapeCountJulia)
};

// What every pixel of a picture is counted with.
struct EscapeJob {
    EscapePlane plane = EscapePlane::parameter;
    // The counting rule of the Julia plane (escapeCountJulia); the
    // parameter plane has only the escape-time rule.
    QuadraticForm form = QuadraticForm::escapeTime;
    common::WorldWindow window;
    common::ScreenMetrics metrics = common::screenMetrics();  // maxX, maxY of pixelToWorld
    double r = 2;
    std::int16_t numits = 100;
    Complex c;  // the Julia constant (Julia plane only)

    QuadraticForm rule() const { return plane == EscapePlane::julia ? form : QuadraticForm::escapeTime; }
};

// The plain count of one pixel: the escape count of pixelToWorld(i, j).
EscapeCount countPixel(const EscapeJob& job, int i, int j);

// Pixels left..right, top..bottom, both ends included; empty when a lower
// bound is larger than the upper one (then nothing is counted).
struct PixelRect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return left > right || top > bottom; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
};

// The counts of columns x0 .. x1 - 1 of a picture's rectangle.
struct EscapeBand {
    const EscapeJob* job = nullptr;
    int x0 = 0, x1 = 0;  // x1 == x0: no new columns (a pause in a slow picture)
    int top = 0, bottom = -1;
    std::span<const std::int32_t> counts;  // column-major, (x1 - x0) * (bottom - top + 1)

    int height() const { return bottom - top + 1; }
    int countAt(int i, int j) const { return counts[static_cast<std::size_t>((i - x0) * height() + (j - top))]; }
    EscapeCount at(int i, int j) const {
        const int count = countAt(i, j);
        return {count, escapedAt(job->rule(), job->numits, count)};
    }
};

// Counts columns x0 .. x1 - 1 of the rows rect.top .. rect.bottom into
// counts (column-major, at least (x1 - x0) * rect.height() entries) on all
// the workers' threads. The columns need not lie inside rect.
void computeEscapeBand(const EscapeJob& job, const PixelRect& rect, int x0, int x1, std::span<std::int32_t> counts,
                       EscapeWorkers& workers = escapeWorkers());

// Counts the whole rectangle and hands it to onBand from left to right, in
// bands of the columns that were finished meanwhile (about every 30 ms, and
// the rest at the end; never per pixel). onBand runs on the calling thread,
// so it may plot, present and read the keyboard; a band without columns
// comes when a slow picture has finished none since the last one. When
// onBand returns false the counting stops; the result says whether the
// picture was finished. An exception from onBand (a closed window) stops
// the counting and is passed on. onColumn, when given, runs on the worker
// right after it has counted column i (its counts, top to bottom), so that
// work on the counts is shared out too; it must not draw and must not
// throw, and what it writes is seen by onBand for the columns of its band.
bool computeEscapePicture(const EscapeJob& job, const PixelRect& rect,
                          const std::function<bool(const EscapeBand&)>& onBand,
                          EscapeWorkers& workers = escapeWorkers(),
                          const std::function<void(int i, std::span<const std::int32_t> counts)>& onColumn = {});

// Which instruction sets the vector loop was built for and this processor
// runs (Highway target bits, best first), and the name of one.
std::vector<std::int64_t> escapeKernelTargets();
const char* escapeKernelTargetName(std::int64_t target);

}  // namespace quadratic
