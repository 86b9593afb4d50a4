// Throughput of the conversions between doubles and the 6-byte stored real.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "common/real48.hpp"
#include "common/record_file.hpp"

namespace {

// The fixed seed gives every benchmark the same 4096 values. Magnitudes stay at or below 2^61, far
// inside the range of a 6-byte real, and both signs occur.
std::vector<double> sampleDoubles() {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> mantissa(-2.0, 2.0);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::vector<double> values(4096);
    for (auto& v : values) v = std::ldexp(mantissa(random), exponent(random));
    return values;
}

// DoNotOptimize keeps the unused results from being dropped together with the conversions. Items
// are passes times 4096, so the rate counts single conversions.
void encode(benchmark::State& state) {
    const auto values = sampleDoubles();
    for (auto _ : state)
        for (const double v : values) benchmark::DoNotOptimize(common::tryEncodeReal48(v));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

// The path of a record file field: straight into the record bytes.
void putRealIntoRecords(benchmark::State& state) {
    const auto values = sampleDoubles();
    std::vector<std::uint8_t> record(values.size() * 6);
    for (auto _ : state) {
        for (std::size_t i = 0; i < values.size(); ++i) common::putReal(&record[i * 6], values[i], "bench");
        // The record is never read, so this makes the compiler treat its bytes as used and keep
        // the writes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}

void decode(benchmark::State& state) {
    std::vector<common::Real48> stored;
    // Encoding happens before the timed loop, so decoding alone is measured. The optional is
    // dereferenced unchecked, which rests on the range chosen in sampleDoubles.
    for (const double v : sampleDoubles()) stored.push_back(*common::tryEncodeReal48(v));
    for (auto _ : state)
        for (const auto& r : stored) benchmark::DoNotOptimize(common::decodeReal48(r));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(stored.size()));
}

}  // namespace

BENCHMARK(encode);
BENCHMARK(putRealIntoRecords);
BENCHMARK(decode);

BENCHMARK_MAIN();
