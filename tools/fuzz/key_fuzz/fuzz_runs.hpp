// The fuzzing of a range of seeds, and the replay of one run.
#pragma once

#include <cstdint>
#include <string>

#include "key_fuzz/options.hpp"

namespace key_fuzz {

// Runs the seeds of `options`, `options.jobs` at a time, each in a forked
// child; prints every run that does not end normally. A run that reaches
// the time limit runs again with five times the limit: ending then, it is
// reported as a long computation (LONG), else as a hang. Returns the
// number of runs that did not end normally.
int fuzzSeeds(const Options& options);

// A run in this process (for a debugger or a sanitizer's own report), in a
// fresh temporary directory among the files of `filesSeed`; it prints the
// screen it ends on. Returns 0.
int replay(const Options& options, const std::string& keys, std::uint64_t filesSeed);

}  // namespace key_fuzz
