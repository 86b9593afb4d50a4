// The command line of key_fuzz.
//
//   key_fuzz PROGRAM [--seeds FIRST:LAST] [--length N] [--timeout SECONDS]
//            [--jobs N] [--quiet]
//   key_fuzz PROGRAM --replay SEED [--length N]      (in this process)
//   key_fuzz PROGRAM --keys KEYS [--files SEED]      (in this process)
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "key_fuzz/profile.hpp"

namespace key_fuzz {

struct Options {
    Profile profile;
    int (*entry)() = nullptr;
    std::uint64_t first = 1, last = 100;
    std::size_t length = 60;
    double timeout = 20;  // seconds
    int jobs = 1;
    bool quiet = false;
    bool show = false;  // a replay prints the screen it ends on
    std::optional<std::uint64_t> replay;
    std::optional<std::string> keys;
    std::uint64_t filesSeed = 1;  // for --keys: the damaged files of this seed
};

// The options of the command line; nullopt for an unknown program or a
// malformed option (after which `usage` is printed).
std::optional<Options> parseOptions(int argc, char** argv);

// Prints the usage to standard error; returns 2, the exit status for it.
int usage(const char* self);

}  // namespace key_fuzz
