// Stages of the generator program on a headless device: every node,
// segment or interval streamed through the scratch files and drawn.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "common/record_file.hpp"
#include "common/screen.hpp"
#include "generator/cantor.hpp"
#include "generator/catalogue.hpp"
#include "generator/curve_stage.hpp"
#include "generator/generator_state.hpp"
#include "generator/generator_window.hpp"
#include "generator/lebesgue.hpp"
#include "generator/records.hpp"
#include "platform/graphics.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace {

using namespace generator;

template <class Body>
void runOnHeadlessDevice(const Body& body) {
    fractal_testing::InTemporaryDirectory directory("generator-bench");
    platform::runHeadless(
        [&] {
            common::startGraphics();
            common::showGraphicsScreen();
            platform::setColour(1);
            body();
            return 0;
        },
        "");
}

// Times drawStage from the scratch file `file` as it is now: a saved copy
// is put back before every iteration, outside the timing.
template <class Draw>
void timeStageFromSavedFile(benchmark::State& run, const char* file, std::size_t recordSize, const Draw& drawStage) {
    common::copyRecordFile(file, "previous-stage", recordSize);
    for (auto _ : run) {
        run.PauseTiming();
        common::copyRecordFile("previous-stage", file, recordSize);
        run.ResumeTiming();
        drawStage();
    }
}

// Stage `stage` of catalogue generator k, from a saved copy of the stage before.
void curveStageBenchmark(benchmark::State& run, int k, int stage) {
    runOnHeadlessDevice([&] {
        GeneratorState state;
        startGeneratorState(state);
        loadCatalogueGenerator(state, k);
        setGeneratorWindow(state, k);
        state.effectiveSegments = state.segmentCount;
        startNodeFile();
        state.segmentTotal = 1;
        for (state.stage = 1; state.stage < stage; ++state.stage) {
            state.segmentTotal *= state.effectiveSegments;
            drawCurveStage(state);
        }
        state.segmentTotal *= state.effectiveSegments;
        timeStageFromSavedFile(run, kOldNodesFile, kNodeRecordSize, [&] { drawCurveStage(state); });
        run.SetItemsProcessed(run.iterations() * state.segmentTotal);
        run.counters["nodes"] = static_cast<double>(state.segmentTotal);
    });
}

void BM_KochCurveStage10(benchmark::State& run) { curveStageBenchmark(run, 1, 10); }
void BM_PeanoCurveStage6(benchmark::State& run) { curveStageBenchmark(run, kPeano, 6); }

// Stage 1 from a fresh start file, as the picture begins: a handful of
// records through four record files, so what it costs is the files' fixed
// cost (opening, buffers, the copy back).
void BM_KochCurveStage1(benchmark::State& run) {
    runOnHeadlessDevice([&] {
        GeneratorState state;
        startGeneratorState(state);
        loadCatalogueGenerator(state, 1);
        setGeneratorWindow(state, 1);
        state.effectiveSegments = state.segmentCount;
        state.segmentTotal = state.effectiveSegments;
        state.stage = 1;
        for (auto _ : run) {
            startNodeFile();
            drawCurveStage(state);
        }
    });
}

void BM_CantorStage1(benchmark::State& run) {
    runOnHeadlessDevice([&] {
        GeneratorState state;
        startGeneratorState(state);
        setGeneratorWindow(state, state.generatorNumber);
        state.segmentCount = 2;
        state.generatorNodes[1] = NodeRecord{0, 1.0 / 3.0};
        state.generatorNodes[2] = NodeRecord{2.0 / 3.0, 1};
        state.stage = 1;
        for (auto _ : run) {
            startIntervalFile(-1, 1);
            drawCantorStage(state);
        }
    });
}

void BM_LebesgueLinearStage12(benchmark::State& run) {
    runOnHeadlessDevice([&] {
        GeneratorState state;
        startGeneratorState(state);
        setGeneratorWindow(state, kLebesgueWindow);
        state.lebesgueLinear = true;
        state.generatorNodes[1] = NodeRecord{0, 1.0 / 3.0};
        state.generatorNodes[2] = NodeRecord{2.0 / 3.0, 1};
        startIntervalFile(0, 1);
        state.lebesgueScale = 1;
        for (state.stage = 1; state.stage < 12; ++state.stage) {
            state.lebesgueScale *= 2;
            drawLebesgueStage(state);
        }
        state.lebesgueScale *= 2;
        timeStageFromSavedFile(run, kOldIntervalsFile, kIntervalRecordSize, [&] { drawLebesgueStage(state); });
        run.SetItemsProcessed(run.iterations() * 2048);
    });
}

}  // namespace

BENCHMARK(BM_KochCurveStage10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeanoCurveStage6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LebesgueLinearStage12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KochCurveStage1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CantorStage1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
