// One stage of the collage iteration on the headless device: scan the
// picture, map every lit pixel by every map through "screen0", replot.
//   farn:      "Farn" (4 maps), stage 1 from the full unit square
//   drache:    "Drache" (2 maps), stage 5 from the full unit square
#include <benchmark/benchmark.h>

#include <vector>

#include "collage/builtin_collages.hpp"
#include "collage/collage_state.hpp"
#include "common/screen.hpp"
#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"
#include "platform/device.hpp"
#include "platform/run.hpp"
#include "scratch_directory.hpp"
#include "stage_timing.hpp"

namespace {

std::vector<common::StageMap> stageMapsOf(const collage::CollageState& state, int g) {
    std::vector<common::StageMap> maps;
    for (const auto& m : collage::collageMaps(state, g, state.phi))
        maps.push_back({m.A.a11, m.A.a12, m.A.a21, m.A.a22, m.b.x, m.b.y});
    return maps;
}

// Runs stagesBefore stages once, then times the next one, each iteration
// starting again from the same picture.
void stageOfCollage(benchmark::State& state, int g, int stagesBefore) {
    bench_support::ScratchDirectory scratch("bench-collage");
    platform::runHeadless(
        [&] {
            common::startGraphics();
            common::showGraphicsScreen();
            const common::UnitWindow unit = common::setUnitWindow(1.0);
            const collage::CollageState collageState;
            const std::vector<common::StageMap> maps = stageMapsOf(collageState, g);
            const int count = static_cast<int>(maps.size());
            common::drawInitialSet(common::InitialShape::fullSquare, 1, unit.window, unit.frame);
            for (int i = 0; i < stagesBefore; ++i) {
                common::stageStep(maps.data(), count, collageState.stageColours, unit.window, unit.frame);
            }
            bench_support::timeStageStep(state, maps, collageState.stageColours, unit);
            return 0;
        },
        "");
}

void farnStageOne(benchmark::State& state) { stageOfCollage(state, 1, 0); }
void dracheStageFive(benchmark::State& state) { stageOfCollage(state, 3, 4); }

BENCHMARK(farnStageOne)->Unit(benchmark::kMillisecond);
BENCHMARK(dracheStageFive)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
