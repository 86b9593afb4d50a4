// Whole program runs from key scripts on the headless device, timed from
// the program's start to its wait after the last key: the native side of
// the browser's figures (the browser test times the same scripts in the
// page and reports the ratio). Run it with one core (taskset -c N) for the
// one-thread figures: the escape pictures use the cores the process may
// run on.
//   bench_key_scripts --list   prints "name<TAB>program<TAB>keys<TAB>timed"
//                              per script ("\r" written as backslash r;
//                              timed: "whole" or "last key")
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
    // The figure is the last key's work (an escape picture): the script is
    // also timed without its last key ("NAME_before_last_key"), and the
    // page times from the last key on, so that the waits of the page before
    // it (a blinking cross sleeps there, not in a headless run) do not count.
    bool lastKey = false;
};

// The start Apfelmännchen at numits 100, 1000 and 10000 and the escape-time
// map of the parameter plane at numits 1000; a Julia escape-time picture
// (c = 0.12 + 0.74i) at numits 5000; Barnsley's fern in limitset from the
// full square to stage 8; the preimage tree of c = 0.12 + 0.74i to stage
// 18; Farn from the full unit square to stage 10.
constexpr std::array kScripts{
    KeyScript{"apfel_numits100", "escapetime", "a\r100\rj\r", true},
    KeyScript{"apfel_numits1000", "escapetime", "a\r1000\rj\r", true},
    KeyScript{"apfel_numits10000", "escapetime", "a\r10000\rj\r", true},
    KeyScript{"parameter_plane_numits1000", "escapetime", "f\r1000\r", true},
    KeyScript{"julia_numits5000", "escapetime", "j\r5000\rw0.12\r0.74\rj", true},
    KeyScript{"fern_stage8", "limitset", "14\ri10\r jjjjjjj"},
    KeyScript{"tree_stage18", "juliainverse", "uk0.12\r0.74\rj1\rjjjjjjjjjjjjjjjjj"},
    KeyScript{"farn_stage10", "collage", "1\ri2\r jjjjjjjjj"},
};

const fractal::SuiteProgram* programNamed(std::string_view name) {
    for (const auto& program : fractal::programTable)
        if (program.name == name) return &program;
    return nullptr;
}

void runScript(benchmark::State& state, const KeyScript& script, std::string_view keys) {
    const fractal::SuiteProgram* program = programNamed(script.program);
    if (program == nullptr) {
        state.SkipWithError("no such program");
        return;
    }
    for (auto _ : state) {
        const fractal_testing::InTemporaryDirectory scratch("bench-key-script");
        const platform::HeadlessResult result = platform::runHeadless(program->run, keys);
        if (!result.exhausted) state.SkipWithError("the program ended before its script did");
    }
}

void listScripts() {
    for (const KeyScript& script : kScripts) {
        std::string keys;
        for (const char* c = script.keys; *c != '\0'; ++c) keys += *c == '\r' ? std::string("\\r") : std::string(1, *c);
        std::printf("%s\t%s\t%s\t%s\n", script.name, script.program, keys.c_str(), script.lastKey ? "last key" : "whole");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        listScripts();
        return 0;
    }
    for (const KeyScript& script : kScripts) {
        const std::string_view keys = script.keys;
        benchmark::RegisterBenchmark(script.name, [&script, keys](benchmark::State& state) {
            runScript(state, script, keys);
        })->Unit(benchmark::kMillisecond)->MinTime(0.5);
        if (!script.lastKey || keys.empty()) continue;
        benchmark::RegisterBenchmark((std::string(script.name) + "_before_last_key").c_str(),
                                     [&script, keys](benchmark::State& state) {
                                         runScript(state, script, keys.substr(0, keys.size() - 1));
                                     })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
