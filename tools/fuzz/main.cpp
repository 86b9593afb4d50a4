// Key-script fuzzing: runs a program headless from random key scripts, each
// run in a forked child with a time limit, in a fresh directory that may
// hold damaged files of the program, and reports every run that does not
// end normally (through the program's end or with the script used up).
// The command line is described in key_fuzz/options.hpp.
//
// A run is fixed by the program, the seed and the length: the seed chooses
// the script, the files the run starts with and the program's random seed.
// Every third seed starts among damaged files of the program, every third
// among sound ones (so that the dialogues that read them are reached);
// every seventh runs on a small disk, where the files too large for it must
// come out of the run unchanged (no store can replace them).
//
// A failing run is printed as its seed and its key string (escaped as C
// text, see key_fuzz/key_escapes.hpp), which --keys accepts back. Exit
// status: 0 when every run ended normally.
#include "key_fuzz/fuzz_runs.hpp"
#include "key_fuzz/options.hpp"
#include "key_fuzz/random_script.hpp"

int main(int argc, char** argv) {
    const std::optional<key_fuzz::Options> options = key_fuzz::parseOptions(argc, argv);
    if (!options) return key_fuzz::usage(argv[0]);
    if (options->replay)
        return key_fuzz::replay(*options, key_fuzz::scriptForSeed(options->profile, *options->replay, options->length),
                                *options->replay);
    if (options->keys) return key_fuzz::replay(*options, *options->keys, options->filesSeed);
    return key_fuzz::fuzzSeeds(*options) == 0 ? 0 : 1;
}
