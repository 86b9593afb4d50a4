// The picture kernel against the plain loop: whole pictures at several
// windows, numits and radii, both planes and both counting rules, on one,
// two and many threads and on every instruction set the processor runs;
// and the band driver's order, stop and error paths. The browser's build
// runs these too, under node, for its loop (one instruction set) and, with
// threads, its pool.
#include <gtest/gtest.h>
#include <sched.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/threading.h>
#else
#include <hwy/targets.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "quadratic/escape_kernel.hpp"
#include "testing/case_names.hpp"

namespace quadratic {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
const common::WorldWindow kPresetA{-1.5, 2.5, -1.5, 1.5};
const common::WorldWindow kPresetJ{-2.4, 2.4, -1.8, 1.8};
const PixelRect kFullScreen{0, 0, 639, 479};

struct PictureCase {
    std::string name;
    EscapePlane plane;
    QuadraticForm form;
    common::WorldWindow window;
    double r;
    std::int16_t numits;
    Complex c;
    PixelRect rect;
};

EscapeJob jobOf(const PictureCase& p) {
    EscapeJob job;
    job.plane = p.plane;
    job.form = p.form;
    job.window = p.window;
    job.r = p.r;
    job.numits = p.numits;
    job.c = p.c;
    return job;
}

// The picture as the bands bring it, checked for order and cover on the
// way: the first band starts at the left edge, each starts where the last
// ended, the last ends at the right edge; and what the workers' column hook
// saw of each column is there, equal to the band's counts, when its band
// comes.
std::vector<EscapeCount> pictureFromBands(const EscapeJob& job, const PixelRect& rect, EscapeWorkers& workers) {
    std::vector<EscapeCount> counts;
    int nextColumn = rect.left;
    std::vector<std::vector<std::int32_t>> hooked(static_cast<std::size_t>(rect.width()));
    const bool finished = computeEscapePicture(
        job, rect,
        [&](const EscapeBand& band) {
            EXPECT_EQ(band.x0, nextColumn);
            EXPECT_GE(band.x1, band.x0);
            EXPECT_EQ(band.top, rect.top);
            EXPECT_EQ(band.bottom, rect.bottom);
            EXPECT_EQ(band.counts.size(), static_cast<std::size_t>((band.x1 - band.x0) * rect.height()));
            for (int i = band.x0; i < band.x1; ++i) {
                const auto& column = hooked[static_cast<std::size_t>(i - rect.left)];
                EXPECT_EQ(column.size(), static_cast<std::size_t>(rect.height())) << "column " << i;
                for (int j = rect.top; j <= rect.bottom; ++j) {
                    counts.push_back(band.at(i, j));
                    const auto at = static_cast<std::size_t>(j - rect.top);
                    if (at < column.size()) {
                        EXPECT_EQ(column[at], band.countAt(i, j)) << i << ", " << j;
                    }
                }
            }
            nextColumn = band.x1;
            return true;
        },
        workers,
        [&](int i, std::span<const std::int32_t> column) {
            auto& copy = hooked.at(static_cast<std::size_t>(i - rect.left));
            EXPECT_TRUE(copy.empty()) << "column " << i << " twice";
            copy.assign(column.begin(), column.end());
        });
    EXPECT_TRUE(finished);
    EXPECT_EQ(nextColumn, rect.empty() ? rect.left : rect.right + 1);
    return counts;
}

// The first pixel whose count differs from the plain loop, or "" when none.
std::string firstDifference(const EscapeJob& job, const PixelRect& rect, const std::vector<EscapeCount>& counts) {
    if (counts.size() != static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(rect.height())) {
        return "wrong number of counts: " + std::to_string(counts.size());
    }
    std::size_t at = 0;
    for (int i = rect.left; i <= rect.right; ++i) {
        for (int j = rect.top; j <= rect.bottom; ++j, ++at) {
            const EscapeCount plain = countPixel(job, i, j);
            if (counts[at] != plain) {
                return "pixel (" + std::to_string(i) + ", " + std::to_string(j) +
                       "): " + std::to_string(counts[at].count) + (counts[at].escaped ? " escaped" : "") +
                       ", plain loop " + std::to_string(plain.count) + (plain.escaped ? " escaped" : "");
            }
        }
    }
    return "";
}

class PictureCounts : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureCounts, EqualThePlainLoopOnOneTwoAndManyThreads) {
    const EscapeJob job = jobOf(GetParam());
    const PixelRect& rect = GetParam().rect;
    for (unsigned threads : {1u, 2u, 9u}) {
        EscapeWorkers workers(threads);
        EXPECT_EQ(firstDifference(job, rect, pictureFromBands(job, rect, workers)), "") << threads << " threads";
    }
}

constexpr auto kParameter = EscapePlane::parameter;
constexpr auto kJulia = EscapePlane::julia;
constexpr auto kEscapeTime = QuadraticForm::escapeTime;
constexpr auto kInverse = QuadraticForm::inverse;

INSTANTIATE_TEST_SUITE_P(
    Windows, PictureCounts,
    testing::Values(
        PictureCase{"ApfelFullScreen", kParameter, kEscapeTime, kPresetA, 2, 100, {}, kFullScreen},
        PictureCase{"ApfelUpperHalf", kParameter, kEscapeTime, kPresetA, 2, 250, {}, {16, 16, 623, 240}},
        PictureCase{
            "SeahorseDetail", kParameter, kEscapeTime, {0.72, 0.78, 0.09, 0.135}, 2, 600, {}, {0, 100, 159, 219}},
        PictureCase{"JuliaGallery6", kJulia, kEscapeTime, kPresetJ, 2, 200, {0.74543, 0.11301}, {53, 40, 586, 439}},
        PictureCase{"JuliaInverseRule", kJulia, kInverse, kPresetJ, 2, 100, {0.11, 0.6557}, {53, 40, 586, 439}},
        // Neighbouring columns are counted together, their long points in
        // shared blocks: seven columns (a group and part of one), and numits
        // whose limit is the end of the second round (32 + 48 steps).
        PictureCase{
            "LongPointsOfSevenColumns", kJulia, kEscapeTime, kPresetJ, 2, 1000, {0.74543, 0.11301}, {300, 0, 306, 479}},
        PictureCase{
            "LimitAtTheEndOfARound", kParameter, kEscapeTime, {0.72, 0.78, 0.09, 0.135}, 2, 79, {}, {0, 100, 159, 219}},
        // Rows that do not fill the vector blocks, one row, one column.
        PictureCase{"OddRows", kJulia, kEscapeTime, kPresetJ, 2, 80, {-0.3, 0.55}, {200, 201, 260, 237}},
        PictureCase{"OneRow", kParameter, kEscapeTime, kPresetA, 2, 80, {}, {0, 240, 639, 240}},
        PictureCase{"OneColumn", kParameter, kEscapeTime, kPresetA, 2, 80, {}, {150, 0, 150, 479}},
        PictureCase{"ColumnsOffTheScreen", kParameter, kEscapeTime, kPresetA, 2, 40, {}, {-20, -3, 10, 30}},
        PictureCase{"Empty", kParameter, kEscapeTime, kPresetA, 2, 40, {}, {10, 10, 9, 20}},
        // The edges of the counting rules.
        PictureCase{"NumitsZero", kJulia, kEscapeTime, kPresetJ, 2, 0, {0.3, 0.1}, {0, 0, 99, 99}},
        PictureCase{"NumitsZeroInverse", kJulia, kInverse, kPresetJ, 2, 0, {0.3, 0.1}, {0, 0, 99, 99}},
        PictureCase{"NumitsNegative", kParameter, kEscapeTime, kPresetA, 2, -4, {}, {0, 0, 99, 99}},
        PictureCase{"NumitsNegativeJulia", kJulia, kEscapeTime, kPresetJ, 2, -4, {}, {0, 0, 99, 99}},
        PictureCase{"NumitsOneInverse", kJulia, kInverse, kPresetJ, 2, 1, {1, 0}, {0, 0, 99, 99}},
        PictureCase{"RadiusZero", kParameter, kEscapeTime, kPresetA, 0, 50, {}, {100, 200, 180, 280}},
        PictureCase{"RadiusZeroJulia", kJulia, kEscapeTime, kPresetJ, 0, 50, {0, 0}, {280, 200, 360, 280}},
        PictureCase{"RadiusZeroInverse", kJulia, kInverse, kPresetJ, 0, 50, {0, 0}, {280, 200, 360, 280}},
        // The circle |z| = 2 itself: c = 2 keeps z = 2 on it for ever.
        PictureCase{"OnTheCircle", kJulia, kEscapeTime, {2, 2, 0, 0}, 2, 30, {2, 0}, {0, 0, 9, 9}},
        PictureCase{"OnTheCircleInverse", kJulia, kInverse, {2, 2, 0, 0}, 2, 30, {2, 0}, {0, 0, 9, 9}},
        // Windows and radii that are no numbers or overflow.
        PictureCase{"NaNWindow", kParameter, kEscapeTime, {kNaN, 2.5, -1.5, 1.5}, 2, 30, {}, {0, 0, 40, 40}},
        PictureCase{"HugeWindow", kJulia, kEscapeTime, {-1e300, 1e300, -1e308, 1e308}, 2, 30, {}, {0, 0, 40, 40}},
        PictureCase{
            "InfiniteWindowInverse", kJulia, kInverse, {-kInfinity, kInfinity, -1, 1}, 2, 30, {}, {0, 0, 40, 40}},
        PictureCase{"MirroredWindow", kParameter, kEscapeTime, {2.5, -1.5, 1.5, -1.5}, 2, 60, {}, {0, 0, 159, 119}},
        PictureCase{"InfiniteRadius", kJulia, kEscapeTime, kPresetJ, kInfinity, 30, {0.5, 0.5}, {0, 0, 40, 40}},
        PictureCase{"InfiniteRadiusInverse", kJulia, kInverse, kPresetJ, kInfinity, 30, {0.5, 0.5}, {0, 0, 40, 40}},
        PictureCase{"NaNRadius", kParameter, kEscapeTime, kPresetA, kNaN, 30, {}, {0, 0, 40, 40}},
        PictureCase{"HugeRadius", kParameter, kEscapeTime, kPresetA, 1e200, 30, {}, {0, 0, 40, 40}}),
    fractal_testing::caseName);

// Makes the kernel count with the given instruction set; 0: the best again.
void useKernelTarget(std::int64_t target) {
#ifdef __EMSCRIPTEN__
    (void)target;  // one loop, nothing to choose
#else
    hwy::SetSupportedTargetsForTest(target);
#endif
}

// The pixels of the full-screen Apfelmännchen (preset a, numits 1000)
// whose counts change when the step is computed with fused multiply-adds;
// every instruction set must count them as the plain loop does.
TEST(PictureCounts, BoundaryPixelsThatFusedArithmeticChangesOnEveryInstructionSet) {
    const std::vector<int> sensitiveColumns{175, 211, 331, 367};
    EscapeJob job;
    job.window = kPresetA;
    job.numits = 1000;
    const PixelRect rows{0, 140, 639, 340};
    const std::vector<std::int64_t> targets = escapeKernelTargets();
    ASSERT_FALSE(targets.empty());
    for (std::int64_t target : targets) {
        useKernelTarget(target);
        for (int column : sensitiveColumns) {
            std::vector<std::int32_t> counts(static_cast<std::size_t>(rows.height()));
            computeEscapeBand(job, rows, column, column + 1, counts);
            for (int j = rows.top; j <= rows.bottom; ++j) {
                ASSERT_EQ(counts[static_cast<std::size_t>(j - rows.top)], countPixel(job, column, j).count)
                    << escapeKernelTargetName(target) << " at pixel (" << column << ", " << j << ")";
            }
        }
    }
    useKernelTarget(0);
}

TEST(PictureCounts, BandsOfChosenColumnsEqualThoseOfTheWholePicture) {
    EscapeJob job;
    job.plane = EscapePlane::julia;
    job.window = kPresetJ;
    job.numits = 150;
    job.c = {0.39054, -0.58679};
    const PixelRect rect{100, 50, 299, 429};
    std::vector<std::int32_t> counts(static_cast<std::size_t>(37 * rect.height()));
    computeEscapeBand(job, rect, 180, 217, counts);
    for (int i = 180; i < 217; ++i) {
        for (int j = rect.top; j <= rect.bottom; ++j) {
            ASSERT_EQ(counts[static_cast<std::size_t>((i - 180) * rect.height() + (j - rect.top))],
                      countPixel(job, i, j).count)
                << "pixel (" << i << ", " << j << ")";
        }
    }
}

// The pool's own checks need threads (the browser's build without them
// runs the items on the calling thread).
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)

// Workers whose items (after the first) wait until progress has been
// reported once, so a run cannot end before its first report.
struct HeldItems {
    std::atomic<bool> reported{false};
    std::atomic<int> started{0};
    std::function<void(int)> work = [this](int item) {
        started.fetch_add(1);
        if (item == 0) return;
        while (!reported.load()) std::this_thread::yield();
        // Released items take a while, so the run is stopped long before
        // the workers could have taken every item.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    };
};

#ifndef __EMSCRIPTEN__
// One worker per core the process may use: under taskset (or a
// container's CPU set) no more threads than cores.
TEST(EscapeWorkers, ThePoolHasAThreadPerUsableCore) {
    cpu_set_t before;
    ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    unsigned threads = 0;
    const unsigned cores = usableCores();
    {
        const EscapeWorkers workers;
        threads = workers.threads();
    }
    ASSERT_EQ(::sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(threads, 1u);
    EXPECT_EQ(cores, 1u);
    EXPECT_EQ(usableCores(), static_cast<unsigned>(CPU_COUNT(&before)));
    const EscapeWorkers all;
    EXPECT_EQ(all.threads(), static_cast<unsigned>(CPU_COUNT(&before)));
}
#else
// In the browser a thread per core the browser tells of, at most eight:
// the page starts that many workers with the module, and a pool beyond
// them would wait for workers that never come.
TEST(EscapeWorkers, ThePagePoolHasAThreadPerCoreUpToEight) {
    const unsigned cores = static_cast<unsigned>(std::max(emscripten_num_logical_cores(), 1));
    EXPECT_EQ(escapeWorkers().threads(), std::min(cores, 8u));
    EXPECT_EQ(EscapeWorkers().threads(), std::min(cores, 8u));
}
#endif

TEST(EscapeWorkers, StopWhenProgressSaysSoAndStartNoItemAfterwards) {
    EscapeWorkers workers(2);
    HeldItems items;
    int reports = 0;
    const bool finished = workers.run(
        1000, items.work,
        [&](int done) {
            ++reports;
            EXPECT_LE(done, 1);
            items.reported = true;
            return false;
        },
        std::chrono::milliseconds(1));
    EXPECT_FALSE(finished);
    EXPECT_EQ(reports, 1);
    const int startedAtReturn = items.started.load();
    EXPECT_LT(startedAtReturn, 1000);
    // The pool still runs a whole batch afterwards, reporting all items.
    std::atomic<int> ran{0};
    int last = -1;
    EXPECT_TRUE(workers.run(
        500, [&](int) { ran.fetch_add(1); },
        [&](int done) {
            last = done;
            return true;
        }));
    EXPECT_EQ(ran.load(), 500);
    EXPECT_EQ(last, 500);
    EXPECT_EQ(items.started.load(), startedAtReturn);
}

TEST(EscapeWorkers, AnErrorInProgressStopsTheRunAndIsPassedOn) {
    EscapeWorkers workers(3);
    HeldItems items;
    EXPECT_THROW(workers.run(
                     1000, items.work,
                     [&](int) -> bool {
                         items.reported = true;
                         throw std::runtime_error("window closed");
                     },
                     std::chrono::milliseconds(1)),
                 std::runtime_error);
    EXPECT_LT(items.started.load(), 1000);
    std::atomic<int> ran{0};
    EXPECT_TRUE(workers.run(
        64, [&](int) { ran.fetch_add(1); }, [](int) { return true; }));
    EXPECT_EQ(ran.load(), 64);
}

#endif

}  // namespace
}  // namespace quadratic
