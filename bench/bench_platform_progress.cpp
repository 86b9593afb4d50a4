// What reporting progress costs the long work: each line runs the same work
// with and without its progress reports, alternately in the same run, and
// reports both times and their ratio (progress_ms / plain_ms; 1.00 is no
// cost). The reports go to the headless device, which keeps each one that
// passes the 30 ms throttle, as the window's band would get it.
//   CarpetStage: one stage of the Sierpinski carpet from the full unit
//     square (the stage engine, a report per scanned column)
//   StartApfel: the start Apfelmännchen (upper half of preset a, mirrored,
//     numits 100) on every core (a report per band)
//   ReportCall: one reportProgress call that the throttle stops
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "common/screen.hpp"
#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"
#include "headless_screen.hpp"
#include "platform/device.hpp"
#include "platform/progress.hpp"
#include "platform/run.hpp"
#include "quadratic/escape_picture.hpp"
#include "testing/temporary_directory.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times `plain` and `reported` alternately (which goes first changes every
// iteration); `reset` runs untimed before each.
void compare(benchmark::State& state, const std::function<void()>& reset, const std::function<void()>& plain,
             const std::function<void()>& reported) {
    double plainMs = 0, reportedMs = 0;
    bool plainFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool runPlain = (turn == 0) == plainFirst;
            state.PauseTiming();
            reset();
            state.ResumeTiming();
            const double ms = millisecondsOf(runPlain ? plain : reported);
            (runPlain ? plainMs : reportedMs) += ms;
        }
        plainFirst = !plainFirst;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plainMs / n;
    state.counters["progress_ms"] = reportedMs / n;
    state.counters["ratio"] = reportedMs / plainMs;
}

using bench_support::onHeadlessScreen;

void carpetStage(benchmark::State& state) {
    fractal_testing::InTemporaryDirectory scratch("bench-progress");
    std::vector<common::StageMap> maps;
    for (int by = 0; by < 3; ++by)
        for (int bx = 0; bx < 3; ++bx)
            if (bx != 1 || by != 1) maps.push_back({1.0 / 3, 0, 0, 1.0 / 3, bx / 3.0, by / 3.0});
    const common::StageColours colours = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int count = static_cast<int>(maps.size());
    onHeadlessScreen([&] {
        const common::UnitWindow unit = common::setUnitWindow(1.0);
        common::drawInitialSet(common::InitialShape::fullSquare, 1, unit.window, unit.frame);
        const auto before = std::make_unique<platform::Framebuffer>(platform::device().frame);
        compare(
            state, [&] { platform::device().frame = *before; },
            [&] { common::stageStep(maps.data(), count, colours, unit.window, unit.frame); },
            [&] { common::stageStep(maps.data(), count, colours, unit.window, unit.frame, "Stufe 1"); });
    });
}

void startApfel(benchmark::State& state) {
    quadratic::EscapeJob job;
    job.window = {-1.5, 2.5, -1.5, 1.5};
    job.numits = 100;
    const quadratic::PixelRect rect{16, 16, 623, 240};
    const quadratic::EscapeColours colours{.colourEscaped = true, .insideColour = 0, .mirrorRow = 240};
    onHeadlessScreen([&] {
        compare(
            state, [] {}, [&] { quadratic::plotEscapePicture(job, rect, colours); },
            [&] { quadratic::plotEscapePicture(job, rect, colours, "Apfelm\x84nnchen"); });
    });
}

void reportCall(benchmark::State& state) {
    onHeadlessScreen([&] {
        platform::reportProgress(0, "Stufe 1");
        double fraction = 0;
        for (auto _ : state) {
            platform::reportProgress(fraction, "Stufe 1");
            fraction = fraction < 0.5 ? fraction + 1e-9 : 0;
        }
        platform::reportProgress(1, "Stufe 1");
    });
}

BENCHMARK(carpetStage)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(startApfel)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(reportCall)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
