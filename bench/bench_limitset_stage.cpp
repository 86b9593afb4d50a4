// One stage of the limitset iteration on the headless device: scan the
// picture, map every lit pixel by every map through "screen0", replot.
//   carpet:    Sierpinski-Teppich (8 maps), stage 1 from the full square
//   fan:       Barnsley-Fan (4 maps), stage 5 from the full square
#include <benchmark/benchmark.h>

#include <vector>

#include "common/screen.hpp"
#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"
#include "limitset/catalogue.hpp"
#include "limitset/limitset_state.hpp"
#include "limitset/stage_loop.hpp"
#include "platform/device.hpp"
#include "platform/run.hpp"
#include "scratch_directory.hpp"
#include "stage_timing.hpp"

namespace {

std::vector<common::StageMap> stageMapsOf(int g) {
    std::vector<common::StageMap> maps;
    for (const auto& map : limitset::systemMaps(g, 1.0, 0.0)) maps.push_back(limitset::toStageMap(map));
    return maps;
}

// Runs stagesBefore stages once, then times the next one, each iteration
// starting again from the same picture.
void stageOfSystem(benchmark::State& state, int g, int stagesBefore) {
    bench_support::ScratchDirectory scratch("bench-limitset");
    platform::runHeadless(
        [&] {
            common::startGraphics();
            common::showGraphicsScreen();
            const common::UnitWindow unit = common::setUnitWindow(1.0);
            const std::vector<common::StageMap> maps = stageMapsOf(g);
            const int count = static_cast<int>(maps.size());
            const common::StageColours colours = limitset::initialStageColours();
            common::drawInitialSet(common::InitialShape::fullSquare, 1, unit.window, unit.frame);
            for (int i = 0; i < stagesBefore; ++i) {
                common::stageStep(maps.data(), count, colours, unit.window, unit.frame);
            }
            bench_support::timeStageStep(state, maps, colours, unit);
            return 0;
        },
        "");
}

void carpetStageOne(benchmark::State& state) { stageOfSystem(state, 6, 0); }
void fanStageFive(benchmark::State& state) { stageOfSystem(state, 14, 4); }

BENCHMARK(carpetStageOne)->Unit(benchmark::kMillisecond);
BENCHMARK(fanStageFive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
