// The two stage pictures of juliainverse on the headless device.
//   setIterationRing: one stage of the set iteration from the full ring
//     0.5 <= |z| <= 2 of c = 0 (about 200 000 lit pixels): scan, both
//     preimages of every lit pixel through "screen0", replot.
//   setIterationStartCheck, setIterationStepCheck: the disk-room checks
//     made once before the initial set and before every stage of the same
//     ring (counting its pixels), to set beside setIterationRing.
//   preimageTreeStage20: stage 20 of the preimage tree of c = 0 from z1 = 1
//     (2 097 152 points, 25 MB per file), drawing included.
//   preimageTreeMemory: stages 1..22 once; the peak resident size after
//     stage 12 and after stage 22 (the tree streams, so they are equal).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/record_file.hpp"
#include "common/screen.hpp"
#include "juliainverse/julia_state.hpp"
#include "juliainverse/preimage_tree.hpp"
#include "juliainverse/set_iteration.hpp"
#include "platform/device.hpp"
#include "platform/graphics.hpp"
#include "platform/run.hpp"
#include "quadratic/fixed_points.hpp"
#include "quadratic/window_presets.hpp"
#include "testing/temporary_directory.hpp"

namespace {

// A program state in the Julia window for c = 0, after the graphics
// screen is shown.
juliainverse::JuliaState stateOfZero() {
    juliainverse::JuliaState state;
    common::startGraphics();
    common::showGraphicsScreen();
    // The metrics are read only once the graphics screen is up. The fixed points below depend on
    // juliaConstant, and the attractive flag on the fixed points, so these assignments keep their
    // order.
    state.metrics = common::screenMetrics();
    quadratic::applyWindowPreset(state.view, 'j');
    state.juliaConstant = {0, 0};
    state.specialPoints = quadratic::computeFixedPoints(state.juliaConstant);
    state.attractive = quadratic::attractivityOf(state.specialPoints).attractive;
    return state;
}

// The state and screen after the initial set of the ring 0.5 <= |z| <= 2.
juliainverse::JuliaState ringOfZero() {
    juliainverse::JuliaState state = stateOfZero();
    state.escapeRadius = 2.0;
    state.innerRadius = 0.5;
    juliainverse::setIterationStart(state);
    return state;
}

void setIterationRing(benchmark::State& bench) {
    fractal_testing::InTemporaryDirectory scratch("bench-juliainverse");
    platform::runHeadless(
        [&] {
            juliainverse::JuliaState state = ringOfZero();
            const auto before = std::make_unique<platform::Framebuffer>(platform::device().frame);
            long lit = 0;
            for (int y = state.metrics.charHeight; y <= state.metrics.maxY - 2 * state.metrics.charHeight; ++y)
                for (int x = 0; x <= state.metrics.maxX; ++x) lit += before->at(x, y) != 0 ? 1 : 0;
            for (auto _ : bench) {
                bench.PauseTiming();
                platform::device().frame = *before;
                bench.ResumeTiming();
                juliainverse::setIterationStep(state);
                benchmark::ClobberMemory();
            }
            bench.counters["lit_pixels"] = static_cast<double>(lit);
            bench.counters["records"] = static_cast<double>(2 * lit);
            return 0;
        },
        "");
}

void setIterationRoomCheck(benchmark::State& bench, bool (*fits)(const juliainverse::JuliaState&)) {
    fractal_testing::InTemporaryDirectory scratch("bench-juliainverse");
    platform::runHeadless(
        [&] {
            const juliainverse::JuliaState state = ringOfZero();
            for (auto _ : bench) benchmark::DoNotOptimize(fits(state));
            return 0;
        },
        "");
}
void setIterationStartCheck(benchmark::State& bench) {
    setIterationRoomCheck(bench, juliainverse::setIterationStartFits);
}
void setIterationStepCheck(benchmark::State& bench) {
    setIterationRoomCheck(bench, juliainverse::setIterationStepFits);
}

// Stages 1..stages of the tree of z1 = 1 (c = 0).
void treeStages(juliainverse::JuliaState& state, int stages) {
    const std::array<quadratic::Complex, 2> first = juliainverse::preimages({1, 0}, state.juliaConstant);
    {
        common::RecordFile file(juliainverse::kOldTreeFile, quadratic::kComplexRecordSize);
        file.create();
        std::uint8_t bytes[2 * quadratic::kComplexRecordSize];
        quadratic::putComplex(bytes, first[0], juliainverse::kOldTreeFile);
        quadratic::putComplex(bytes + quadratic::kComplexRecordSize, first[1], juliainverse::kOldTreeFile);
        file.writeRecords(bytes, 2);
        file.close();
    }
    for (state.stage = 1; state.stage <= stages; ++state.stage) juliainverse::preimageTreeStage(state);
}

void preimageTreeStage20(benchmark::State& bench) {
    fractal_testing::InTemporaryDirectory scratch("bench-juliainverse");
    platform::runHeadless(
        [&] {
            juliainverse::JuliaState state = stateOfZero();
            treeStages(state, 19);
            std::filesystem::copy_file(juliainverse::kOldTreeFile, "stage19");
            state.stage = 20;
            for (auto _ : bench) {
                bench.PauseTiming();
                std::filesystem::copy_file("stage19", juliainverse::kOldTreeFile,
                                           std::filesystem::copy_options::overwrite_existing);
                bench.ResumeTiming();
                juliainverse::preimageTreeStage(state);
            }
            bench.counters["points"] = static_cast<double>(std::filesystem::file_size(juliainverse::kOldTreeFile) /
                                                           quadratic::kComplexRecordSize);
            return 0;
        },
        "");
}

double peakResidentMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far and never
    // falls, so memory freed earlier still counts.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void preimageTreeMemory(benchmark::State& bench) {
    fractal_testing::InTemporaryDirectory scratch("bench-juliainverse");
    for (auto _ : bench) {
        platform::runHeadless(
            [&] {
                juliainverse::JuliaState state = stateOfZero();
                treeStages(state, 12);
                bench.counters["peak_rss_mb_stage12"] = peakResidentMegabytes();
                for (state.stage = 13; state.stage <= 22; ++state.stage) juliainverse::preimageTreeStage(state);
                bench.counters["peak_rss_mb_stage22"] = peakResidentMegabytes();
                bench.counters["file_mb_stage22"] =
                    static_cast<double>(std::filesystem::file_size(juliainverse::kOldTreeFile)) / (1 << 20);
                return 0;
            },
            "");
    }
}

BENCHMARK(setIterationRing)->Unit(benchmark::kMillisecond);
BENCHMARK(setIterationStartCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(setIterationStepCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(preimageTreeStage20)->Unit(benchmark::kMillisecond);
BENCHMARK(preimageTreeMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
