// Timing one stage of the stage engine: every iteration starts again from
// the same picture, and the counters say how much work a stage was.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/screen.hpp"
#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"
#include "platform/device.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace bench_support {

inline void timeStageStep(benchmark::State& state, const std::vector<common::StageMap>& maps,
                          const common::StageColours& colours, const common::UnitWindow& unit) {
    const auto before = std::make_unique<platform::Framebuffer>(platform::device().frame);
    const long lit = std::count_if(before->pixels.begin(), before->pixels.end(), [](auto value) { return value != 0; });
    const int count = static_cast<int>(maps.size());
    for (auto _ : state) {
        state.PauseTiming();
        platform::device().frame = *before;
        state.ResumeTiming();
        common::stageStep(maps.data(), count, colours, unit.window, unit.frame);
        benchmark::ClobberMemory();
    }
    state.counters["lit_pixels"] = static_cast<double>(lit);
    state.counters["records"] = static_cast<double>(lit * count);
}

// In a scratch directory of its own on the headless device: the full unit
// square as the initial set, stagesBefore stages run once, then the next
// stage timed.
inline void timeStageFromTheFullSquare(benchmark::State& state, const char* scratchStem,
                                       const std::vector<common::StageMap>& maps, const common::StageColours& colours,
                                       int stagesBefore) {
    fractal_testing::InTemporaryDirectory scratch(scratchStem);
    platform::runHeadless(
        [&] {
            common::startGraphics();
            common::showGraphicsScreen();
            const common::UnitWindow unit = common::setUnitWindow(1.0);
            common::drawInitialSet(common::InitialShape::fullSquare, 1, unit.window, unit.frame);
            const int count = static_cast<int>(maps.size());
            for (int i = 0; i < stagesBefore; ++i)
                common::stageStep(maps.data(), count, colours, unit.window, unit.frame);
            timeStageStep(state, maps, colours, unit);
            return 0;
        },
        "");
}

}  // namespace bench_support
