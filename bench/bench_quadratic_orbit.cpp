// The orbit tracer: a whole traced orbit of 12000 steps (the escape-time
// form, with its crosses and late points on the headless screen) against
// the bare steps with their pixel conversion, in the same run. The tracer's
// line reports its cost over the bare steps (x_bare), so the price of the
// drawing and the dialogue is visible; the period search of 1000 steps is
// timed as the third line.
#include <benchmark/benchmark.h>

#include <chrono>

#include "common/screen.hpp"
#include "platform/run.hpp"
#include "quadratic/orbit.hpp"
#include "quadratic/window_presets.hpp"

namespace {

using quadratic::Complex;

const Complex kC{0.5, 0};  // settles on the attracting fixed point near -0.366

double bareSeconds = 0;  // mean time of the bare steps

void BM_BareSteps(benchmark::State& state) {
    quadratic::QuadraticView view;
    quadratic::applyWindowPreset(view, 'j');
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Complex z;
        int off = 0;
        for (int i = 0; i < 12000; ++i) {
            quadratic::stepQuadratic(z, kC);
            const common::ScreenPoint p = quadratic::worldToScreenPoint(view, z);
            off += p.x < 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(off);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    bareSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareSteps)->Unit(benchmark::kMicrosecond);

void BM_TraceOrbit(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // No visible steps, cross colour 4, o at the first question, no
        // period points: the whole orbit of 12000 steps.
        const auto result = platform::runHeadless(
            [] {
                common::showGraphicsScreen();
                quadratic::QuadraticView view;
                quadratic::applyWindowPreset(view, 'j');
                benchmark::DoNotOptimize(quadratic::traceOrbit(view, kC, {0, 0}).steps);
                return 0;
            },
            "0\rx4\ron");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(result.exitStatus);
    }
    if (bareSeconds > 0) state.counters["x_bare"] = total / static_cast<double>(state.iterations()) / bareSeconds;
}
BENCHMARK(BM_TraceOrbit)->Unit(benchmark::kMicrosecond);

void BM_PeriodSearch(benchmark::State& state) {
    // x^2 - 2 never returns: the search runs its whole 1000 steps.
    for (auto _ : state) benchmark::DoNotOptimize(quadratic::firstReturnTime({2, 0}, {0.1, 0}, 1000));
}
BENCHMARK(BM_PeriodSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
