/*
 * Reads the command line into an Options. The first argument picks the program, and with it the
 * entry point and the profile; the others are options followed by a value, except --quiet, which
 * stands alone. They are applied in order, so the last of a repeated option counts. An unknown
 * option, a missing value and a number that does not read all end in nullopt.
 */
#include "key_fuzz/options.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

#include "key_fuzz/key_escapes.hpp"
#include "key_script.hpp"

namespace key_fuzz {

namespace {

// One option with its value at argv[k + 1]; false when it is unknown or
// malformed. Throws std::exception for a number that does not read.
bool readOption(std::string_view option, const char* value, Options& options) {
    if (option == "--seeds") {
        const std::string text = value;
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) return false;
        options.first = std::stoull(text.substr(0, colon));
        // "5:9" gives 5 and 9. An empty half, as in "5:", makes std::stoull throw, which
        // parseOptions turns into nullopt.
        options.last = std::stoull(text.substr(colon + 1));
    } else if (option == "--length") {
        options.length = std::stoul(value);
    } else if (option == "--timeout") {
        options.timeout = std::stod(value);
    } else if (option == "--jobs") {
        // At least 1, because with no places fuzzSeeds would never start a child and its loop
        // would not end.
        options.jobs = std::max(1, std::stoi(value));
    } else if (option == "--replay") {
        options.replay = std::stoull(value);
    } else if (option == "--keys") {
        options.keys = unescapedKeys(value);
        if (!options.keys) return false;
    } else if (option == "--files") {
        options.filesSeed = std::stoull(value);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const fractal::SuiteProgram* program = fractal_tools::findProgram(argv[1]);
    if (program == nullptr) return std::nullopt;
    Options options;
    options.entry = program->run;
    options.profile = profileFor(program->name);
    try {
        for (int k = 2; k < argc; ++k) {
            const std::string_view option = argv[k];
            // Tested before a value is asked for, so that --quiet may be the last argument.
            if (option == "--quiet") {
                options.quiet = true;
            } else if (k + 1 >= argc || !readOption(option, argv[k + 1], options)) {
                return std::nullopt;
            } else {
                // Steps over the value just read, which would otherwise be taken for an option.
                ++k;
            }
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return options;
}

int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s %s [--seeds FIRST:LAST] [--length N] [--timeout SECONDS] [--jobs N] [--quiet]\n"
                 "       %s PROGRAM --replay SEED [--length N]\n"
                 "       %s PROGRAM --keys KEYS [--files SEED]\n",
                 self, fractal_tools::programNames("|").c_str(), self, self);
    // Differs from the 1 that main returns for failed runs.
    return 2;
}

}  // namespace key_fuzz
