// Streaming one million 12-byte records through a RecordFile: written
// one by one into a file made with create() (the old one overwritten in
// place), then read back one by one.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "common/record_file.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace {

constexpr std::uint32_t kRecords = 1000000;

void writeAndReadMillionRecords(benchmark::State& state) {
    fractal_testing::InTemporaryDirectory scratch("bench-records");
    // Record files report failures through the device, so run headless.
    platform::runHeadless(
        [&] {
            std::array<std::uint8_t, 12> record{};
            std::uint64_t sum = 0;
            for (auto _ : state) {
                common::RecordFile file("records", record.size());
                file.create();
                for (std::uint32_t i = 0; i < kRecords; ++i) {
                    record[0] = static_cast<std::uint8_t>(i);
                    file.write(record.data());
                }
                file.close();
                file.openExisting();
                while (!file.atEnd()) {
                    file.read(record.data());
                    sum += record[0];
                }
                file.close();
            }
            benchmark::DoNotOptimize(sum);
            state.SetItemsProcessed(state.iterations() * kRecords * 2);
            return 0;
        },
        "");
}

}  // namespace

BENCHMARK(writeAndReadMillionRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
