// Timing one stage of the stage engine: every iteration starts again from
// the same picture, and the counters say how much work a stage was.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"
#include "platform/device.hpp"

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

}  // namespace bench_support
