// One stage of the stage engine on the headless device: the Sierpinski
// carpet's eight maps of factor 1/3 applied to the full unit square (about
// 122 000 lit pixels, 980 000 records, 5.9 MB through "screen0").
#include <benchmark/benchmark.h>

#include <vector>

#include "common/stage_engine.hpp"
#include "stage_timing.hpp"

namespace {

void carpetStageFromTheFullSquare(benchmark::State& state) {
    std::vector<common::StageMap> maps;
    for (int by = 0; by < 3; ++by)
        for (int bx = 0; bx < 3; ++bx)
            if (bx != 1 || by != 1) maps.push_back({1.0 / 3, 0, 0, 1.0 / 3, bx / 3.0, by / 3.0});
    const common::StageColours colours = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    bench_support::timeStageFromTheFullSquare(state, "bench-common", maps, colours, 0);
}

}  // namespace

BENCHMARK(carpetStageFromTheFullSquare)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
