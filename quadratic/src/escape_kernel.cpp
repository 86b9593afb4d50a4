// Escape counts of whole pictures: groups of neighbouring columns on the
// worker threads, each group in the vector loop.
#include "quadratic/escape_kernel.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "escape_lanes.hpp"

namespace quadratic {

namespace {

// The count a point reaches when it never leaves the disc: numits + 1
// (at least 0) when the start is tested first, numits (at least 1) with the
// step before the test.
int countLimit(const EscapeJob& job) {
    return profileOf(job.rule()).stepBeforeTest ? std::max<int>(job.numits, 1) : std::max(job.numits + 1, 0);
}

// The world im of every row of the rectangle, as pixelToWorld has it.
std::vector<double> rowWorld(const EscapeJob& job, const PixelRect& rect) {
    std::vector<double> im(static_cast<std::size_t>(rect.height()));
    for (int j = rect.top; j <= rect.bottom && !rect.empty(); ++j) {
        im[static_cast<std::size_t>(j - rect.top)] = rowToWorld(job.window, job.metrics.maxY, j);
    }
    return im;
}

// Columns counted together: their long points share the vector blocks.
constexpr int kGroup = 4;

int groupsOf(int columns) { return (columns + kGroup - 1) / kGroup; }

// Columns first .. first + columns - 1 into counts, column after column.
void countColumns(const EscapeJob& job, const std::vector<double>& rowIm, int first, int columns,
                  std::int32_t* counts) {
    double columnRe[kGroup];
    for (int g = 0; g < columns; ++g) columnRe[g] = columnToWorld(job.window, job.metrics.maxX, first + g);
    detail::ColumnCounts task;
    task.juliaPlane = job.plane == EscapePlane::julia;
    task.stepFirst = profileOf(job.rule()).stepBeforeTest;
    task.r2 = job.r * job.r;
    task.limit = countLimit(job);
    task.columnRe = columnRe;
    task.columns = columns;
    task.rowIm = rowIm.data();
    task.rows = static_cast<int>(rowIm.size());
    task.cRe = job.c.re;
    task.cIm = job.c.im;
    task.counts = counts;
    detail::countColumnsLanes(task);
}

}  // namespace

EscapeCount countPixel(const EscapeJob& job, int i, int j) {
    const Complex p = pixelToWorld(job.window, job.metrics, i, j);
    return job.plane == EscapePlane::parameter ? escapeCountParameter(job.r, job.numits, p)
                                               : escapeCountJulia(job.r, job.numits, p, job.c, job.form);
}

void computeEscapeBand(const EscapeJob& job, const PixelRect& rect, int x0, int x1, std::span<std::int32_t> counts,
                       EscapeWorkers& workers) {
    if (rect.empty() || x1 <= x0) return;
    const std::vector<double> rowIm = rowWorld(job, rect);
    const auto height = static_cast<std::size_t>(rect.height());
    workers.run(
        groupsOf(x1 - x0),
        [&](int item) {
            const int first = item * kGroup;
            countColumns(job, rowIm, x0 + first, std::min(kGroup, x1 - x0 - first),
                         counts.data() + static_cast<std::size_t>(first) * height);
        },
        [](int) { return true; });
}

bool computeEscapePicture(const EscapeJob& job, const PixelRect& rect,
                          const std::function<bool(const EscapeBand&)>& onBand, EscapeWorkers& workers,
                          const std::function<void(int, std::span<const std::int32_t>)>& onColumn) {
    if (rect.empty()) return true;
    const std::vector<double> rowIm = rowWorld(job, rect);
    const auto height = static_cast<std::size_t>(rect.height());
    // Not cleared first: every count is written by its group's worker.
    const std::size_t size = static_cast<std::size_t>(rect.width()) * height;
    const auto storage = std::unique_ptr<std::int32_t[]>(new std::int32_t[size]);
    const std::span<const std::int32_t> counts(storage.get(), size);
    int shown = 0;  // columns handed to onBand so far
    return workers.run(
        groupsOf(rect.width()),
        [&](int item) {
            const int first = item * kGroup;
            const int columns = std::min(kGroup, rect.width() - first);
            std::int32_t* group = storage.get() + static_cast<std::size_t>(first) * height;
            countColumns(job, rowIm, rect.left + first, columns, group);
            if (!onColumn) return;
            for (int g = 0; g < columns; ++g) {
                onColumn(rect.left + first + g,
                         std::span<const std::int32_t>(group + static_cast<std::size_t>(g) * height, height));
            }
        },
        [&](int finishedGroups) {
            const int finished = std::min(finishedGroups * kGroup, rect.width());
            EscapeBand band;
            band.job = &job;
            band.x0 = rect.left + shown;
            band.x1 = rect.left + finished;
            band.top = rect.top;
            band.bottom = rect.bottom;
            band.counts = counts.subspan(static_cast<std::size_t>(shown) * height,
                                         static_cast<std::size_t>(finished - shown) * height);
            shown = finished;
            return onBand(band);
        });
}

}  // namespace quadratic
