// Whole program runs from key scripts on the headless device, timed from
// the program's start to its wait after the last key: the native side of
// the browser's figures (the browser test times the same scripts in the
// page and reports the ratio). Run it with one core (taskset -c N) for the
// one-thread figures: the escape pictures use the cores the process may
// run on.
//   bench_key_scripts --list   prints "name<TAB>program<TAB>keys" per script
//                              ("\r" written as backslash r)
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "fractal_program_table.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace {

struct KeyScript {
    const char* name;
    const char* program;
    const char* keys;
};

// The start Apfelmännchen and the escape-time map of the parameter plane
// at numits 1000; the preimage tree of c = 0.12 + 0.74i to stage 18; Farn
// from the full unit square to stage 10.
constexpr std::array kScripts{
    KeyScript{"apfel_numits1000", "escapetime", "a\r1000\rj\r"},
    KeyScript{"parameter_plane_numits1000", "escapetime", "f\r1000\r"},
    KeyScript{"tree_stage18", "juliainverse", "uk0.12\r0.74\rj1\rjjjjjjjjjjjjjjjjj"},
    KeyScript{"farn_stage10", "collage", "1\ri2\r jjjjjjjjj"},
};

const fractal::SuiteProgram* programNamed(std::string_view name) {
    for (const auto& program : fractal::programTable)
        if (program.name == name) return &program;
    return nullptr;
}

void runScript(benchmark::State& state, const KeyScript& script) {
    const fractal::SuiteProgram* program = programNamed(script.program);
    if (program == nullptr) {
        state.SkipWithError("no such program");
        return;
    }
    for (auto _ : state) {
        const fractal_testing::InTemporaryDirectory scratch("bench-key-script");
        const platform::HeadlessResult result = platform::runHeadless(program->run, script.keys);
        if (!result.exhausted) state.SkipWithError("the program ended before its script did");
    }
}

void listScripts() {
    for (const KeyScript& script : kScripts) {
        std::string keys;
        for (const char* c = script.keys; *c != '\0'; ++c) keys += *c == '\r' ? std::string("\\r") : std::string(1, *c);
        std::printf("%s\t%s\t%s\n", script.name, script.program, keys.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        listScripts();
        return 0;
    }
    for (const KeyScript& script : kScripts) {
        benchmark::RegisterBenchmark(script.name, [&script](benchmark::State& state) { runScript(state, script); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
