// Escape-time pictures: the plain loop (one pixel after the other, one
// thread) against the picture kernel on one thread, two threads and every
// core, in the same run. Each kernel line reports its speed-up over the
// plain loop (x_plain) and over the kernel on one thread (x_1thread); the
// counts are checked against the plain loop before timing.
//
// Workloads: the full 640x480 parameter plane of preset a at numits 1000
// and 100, the full-screen Julia picture of gallery constant 6 at numits
// 1000, and the start Apfelmännchen (upper half of preset a, mirrored,
// numits 100) drawn with its mirror on the headless screen. The kernel
// lines count through computeEscapePicture, as the program's pictures do
// (one uncleared count store per picture, bands handed to the caller).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/screen.hpp"
#include "headless_screen.hpp"
#include "platform/graphics.hpp"
#include "platform/run.hpp"
#include "quadratic/escape_kernel.hpp"
#include "quadratic/escape_picture.hpp"
#include "quadratic/escape_workers.hpp"

namespace {

using quadratic::EscapeJob;
using quadratic::PixelRect;

const common::WorldWindow kPresetA{-1.5, 2.5, -1.5, 1.5};
const common::WorldWindow kPresetJ{-2.4, 2.4, -1.8, 1.8};

struct Workload {
    const char* name;
    EscapeJob job;
    PixelRect rect;
    bool drawn;  // plotted with its mirror on the headless screen
};

EscapeJob parameterJob(std::int16_t numits) {
    EscapeJob job;
    job.window = kPresetA;
    job.numits = numits;
    return job;
}

EscapeJob juliaJob(std::int16_t numits) {
    EscapeJob job;
    job.plane = quadratic::EscapePlane::julia;
    job.window = kPresetJ;
    job.numits = numits;
    job.c = {0.74543, 0.11301};
    return job;
}

// The start rectangle (-1.5, 2.4, 0, 1.5) of the Apfelmännchen clamped to
// the margin: columns 16..623, rows 16..240 (the real axis is row 240).
constexpr int kAxisRow = 240;
const std::vector<Workload> kWorkloads{
    {"ParameterPlaneA_numits1000", parameterJob(1000), {0, 0, 639, 479}, false},
    {"ParameterPlaneA_numits100", parameterJob(100), {0, 0, 639, 479}, false},
    {"JuliaGallery6_numits1000", juliaJob(1000), {0, 0, 639, 479}, false},
    {"StartApfelMirrored_numits100", parameterJob(100), {16, 16, 623, kAxisRow}, true},
};

// Milliseconds per picture of the plain loop and of the one-thread kernel,
// by workload (the fastest repetition so far), for the ratios of the later
// lines.
std::map<std::string, double>& plainMs() {
    static std::map<std::string, double> ms;
    return ms;
}
std::map<std::string, double>& oneThreadMs() {
    static std::map<std::string, double> ms;
    return ms;
}

void keepFastest(std::map<std::string, double>& table, const std::string& name, double ms) {
    const auto known = table.find(name);
    if (known == table.end() || ms < known->second) table[name] = ms;
}

void plotPlain(const Workload& w) {
    for (int i = w.rect.left; i <= w.rect.right; ++i) {
        for (int j = w.rect.top; j <= w.rect.bottom; ++j) {
            const quadratic::EscapeCount point = quadratic::countPixel(w.job, i, j);
            const int colour = point.escaped ? point.count % 16 : 0;
            platform::putPixel(i, j, colour);
            platform::putPixel(i, 2 * kAxisRow - j, colour);
        }
    }
}

std::vector<std::int32_t> plainCounts(const Workload& w) {
    std::vector<std::int32_t> counts;
    counts.reserve(static_cast<std::size_t>(w.rect.width() * w.rect.height()));
    for (int i = w.rect.left; i <= w.rect.right; ++i) {
        for (int j = w.rect.top; j <= w.rect.bottom; ++j) counts.push_back(quadratic::countPixel(w.job, i, j).count);
    }
    return counts;
}

std::vector<std::int32_t> kernelCounts(const Workload& w, quadratic::EscapeWorkers& workers) {
    std::vector<std::int32_t> counts(static_cast<std::size_t>(w.rect.width() * w.rect.height()));
    quadratic::computeEscapeBand(w.job, w.rect, w.rect.left, w.rect.right + 1, counts, workers);
    return counts;
}

// The counts as a picture on the screen gets them (plotEscapePicture without
// the plotting): the kernel's own storage, handed out in bands.
void countPicture(const Workload& w, quadratic::EscapeWorkers& workers) {
    quadratic::computeEscapePicture(
        w.job, w.rect,
        [](const quadratic::EscapeBand& band) {
            benchmark::DoNotOptimize(band.counts.data());
            return true;
        },
        workers);
}

// Times body over the benchmark's iterations; milliseconds per iteration.
template <class Body>
double timed(benchmark::State& state, Body&& body) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return 1000.0 * seconds / static_cast<double>(state.iterations());
}

using bench_support::onHeadlessScreen;

void plainLoop(benchmark::State& state, const Workload& w) {
    double ms = 0;
    if (w.drawn) {
        onHeadlessScreen([&] { ms = timed(state, [&] { plotPlain(w); }); });
    } else {
        ms = timed(state, [&] { benchmark::DoNotOptimize(plainCounts(w)); });
    }
    keepFastest(plainMs(), w.name, ms);
}

void kernel(benchmark::State& state, const Workload& w, unsigned threads) {
    quadratic::EscapeWorkers workers(threads);
    if (kernelCounts(w, workers) != plainCounts(w)) {
        state.SkipWithError("the kernel's counts differ from the plain loop");
        return;
    }
    double ms = 0;
    if (w.drawn) {
        const quadratic::EscapeColours colours{.colourEscaped = true, .insideColour = 0, .mirrorRow = kAxisRow};
        onHeadlessScreen(
            [&] { ms = timed(state, [&] { quadratic::plotEscapePicture(w.job, w.rect, colours, workers); }); });
    } else {
        ms = timed(state, [&] { countPicture(w, workers); });
    }
    if (threads == 1) keepFastest(oneThreadMs(), w.name, ms);
    if (plainMs().count(w.name) != 0) state.counters["x_plain"] = plainMs()[w.name] / ms;
    if (oneThreadMs().count(w.name) != 0) state.counters["x_1thread"] = oneThreadMs()[w.name] / ms;
    state.counters["threads"] = workers.threads();
    state.SetLabel(quadratic::escapeKernelTargetName(quadratic::escapeKernelTargets().front()));
}

// With --benchmark_repetitions, the fastest repetition too: on a machine
// that other work shares, the least disturbed run of each line.
double fastest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

const int kRegistered = [] {
    // Every core the benchmark may use (under taskset fewer), as the
    // programs' pool takes them.
    const unsigned cores = quadratic::usableCores();
    for (const Workload& w : kWorkloads) {
        const std::string name = w.name;
        benchmark::RegisterBenchmark((name + "/plain").c_str(), [&w](benchmark::State& s) { plainLoop(s, w); })
            ->Unit(benchmark::kMillisecond)
            ->ComputeStatistics("min", fastest);
        for (unsigned threads : {1u, 2u, cores}) {
            if (threads == 2 && cores < 2) continue;
            if (threads == cores && cores <= 2) continue;
            benchmark::RegisterBenchmark((name + "/kernel/threads:" + std::to_string(threads)).c_str(),
                                         [&w, threads](benchmark::State& s) { kernel(s, w, threads); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->ComputeStatistics("min", fastest);
        }
    }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
