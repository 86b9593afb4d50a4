// One stage of the limitset iteration on the headless device: scan the
// picture, map every lit pixel by every map through "screen0", replot.
//   carpet:    Sierpinski-Teppich (8 maps), stage 1 from the full square
//   fan:       Barnsley-Fan (4 maps), stage 5 from the full square
#include <benchmark/benchmark.h>

#include <vector>

#include "common/stage_engine.hpp"
#include "limitset/catalogue.hpp"
#include "limitset/limitset_state.hpp"
#include "limitset/stage_loop.hpp"
#include "stage_timing.hpp"

namespace {

std::vector<common::StageMap> stageMapsOf(int g) {
    std::vector<common::StageMap> maps;
    for (const auto& map : limitset::systemMaps(g, 1.0, 0.0)) maps.push_back(limitset::toStageMap(map));
    return maps;
}

// Runs stagesBefore stages once from the full square, then times the next
// one, each iteration starting again from the same picture.
void stageOfSystem(benchmark::State& state, int g, int stagesBefore) {
    bench_support::timeStageFromTheFullSquare(state, "bench-limitset", stageMapsOf(g), common::mapOwnColours(),
                                              stagesBefore);
}

void carpetStageOne(benchmark::State& state) { stageOfSystem(state, 6, 0); }
void fanStageFive(benchmark::State& state) { stageOfSystem(state, 14, 4); }

BENCHMARK(carpetStageOne)->Unit(benchmark::kMillisecond);
BENCHMARK(fanStageFive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
