// One stage of the collage iteration on the headless device: scan the
// picture, map every lit pixel by every map through "screen0", replot.
//   farn:      "Farn" (4 maps), stage 1 from the full unit square
//   drache:    "Drache" (2 maps), stage 5 from the full unit square
#include <benchmark/benchmark.h>

#include <vector>

#include "collage/builtin_collages.hpp"
#include "collage/collage_state.hpp"
#include "common/stage_engine.hpp"
#include "stage_timing.hpp"

namespace {

std::vector<common::StageMap> stageMapsOf(const collage::CollageState& state, int g) {
    std::vector<common::StageMap> maps;
    for (const auto& m : collage::collageMaps(state, g, state.phi))
        maps.push_back({m.A.a11, m.A.a12, m.A.a21, m.A.a22, m.b.x, m.b.y});
    return maps;
}

// Runs stagesBefore stages once from the full square, then times the next
// one, each iteration starting again from the same picture.
void stageOfCollage(benchmark::State& state, int g, int stagesBefore) {
    const collage::CollageState collageState;
    bench_support::timeStageFromTheFullSquare(state, "bench-collage", stageMapsOf(collageState, g),
                                              collageState.stageColours, stagesBefore);
}

void farnStageOne(benchmark::State& state) { stageOfCollage(state, 1, 0); }
void dracheStageFive(benchmark::State& state) { stageOfCollage(state, 3, 4); }

BENCHMARK(farnStageOne)->Unit(benchmark::kMillisecond);
BENCHMARK(dracheStageFive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
