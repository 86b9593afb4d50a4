// The escapetime picture files (614 400 bytes: one 16-bit word per pixel,
// column by column): storing the screen (read through the bulk pixel call,
// written through one buffer to a temporary file renamed into place) and
// loading it (read, checked, plotted), against the same file streamed one
// 2-byte record at a time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/file_store.hpp"
#include "common/record_file.hpp"
#include "escapetime/picture_files.hpp"
#include "platform/graphics.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace {

// A screen with something on it: the value changes along both axes.
void drawPattern() {
    platform::showGraphics();
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 480; ++y) platform::putPixel(x, y, (x / 7 + y / 5) % 16);
}

template <class Body>
void headless(benchmark::State& state, const char* stem, Body body) {
    fractal_testing::InTemporaryDirectory scratch(stem);
    platform::runHeadless(
        [&] {
            drawPattern();
            body(state);
            return 0;
        },
        "");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(escapetime::kPictureBytes));
}

void storePicture(benchmark::State& state) {
    headless(state, "bench-picture-store", [](benchmark::State& s) {
        for (auto _ : s) {
            if (common::storeFile("apf0dat", escapetime::capturePicture())) s.SkipWithError("the store failed");
        }
    });
}

void loadPicture(benchmark::State& state) {
    headless(state, "bench-picture-load", [](benchmark::State& s) {
        if (common::storeFile("apf0dat", escapetime::capturePicture())) s.SkipWithError("the store failed");
        for (auto _ : s) {
            const auto picture = escapetime::readPictureFile("apf0dat");
            if (!picture.data) {
                s.SkipWithError("the picture file was refused");
                break;
            }
            escapetime::showPicture(*picture.data);
        }
    });
}

// The design's way: one record per pixel, the value read back per pixel.
void recordByRecord(benchmark::State& state) {
    headless(state, "bench-picture-records", [](benchmark::State& s) {
        for (auto _ : s) {
            common::RecordFile file("apf0dat", 2);
            file.create();
            for (int x = 0; x < 640; ++x) {
                for (int y = 0; y < 480; ++y) {
                    const std::uint8_t word[2] = {static_cast<std::uint8_t>(platform::getPixel(x, y)), 0};
                    file.write(word);
                }
            }
            file.close();
            file.openExisting();
            for (int x = 0; x < 640; ++x) {
                for (int y = 0; y < 480; ++y) {
                    std::uint8_t word[2];
                    file.read(word);
                    platform::putPixel(x, y, word[0]);
                }
            }
            file.close();
        }
    });
}

}  // namespace

BENCHMARK(storePicture)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(loadPicture)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(recordByRecord)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
