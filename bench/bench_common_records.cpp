// Streaming one million 12-byte records through a RecordFile: written
// one by one, then read back one by one. The file is made with create()
// (truncate) or with rewrite() (overwrite in place, cut at close).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/record_file.hpp"
#include "platform/run.hpp"

namespace {

constexpr std::uint32_t kRecords = 1000000;

void writeAndReadMillionRecords(benchmark::State& state, bool inPlace) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-records-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    const std::filesystem::path directory = pattern;
    const std::string name = (directory / "records").string();
    // Record files report failures through the device, so run headless.
    platform::runHeadless(
        [&] {
            std::array<std::uint8_t, 12> record{};
            std::uint64_t sum = 0;
            for (auto _ : state) {
                common::RecordFile file(name, record.size());
                if (inPlace)
                    file.rewrite();
                else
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
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

}  // namespace

BENCHMARK_CAPTURE(writeAndReadMillionRecords, create, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(writeAndReadMillionRecords, rewrite, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
