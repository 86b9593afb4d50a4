// One run of a program headless from a key script: in this process, or
// forked into a child in a directory of its own with a time limit.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "key_fuzz/options.hpp"

namespace key_fuzz {

// How a run reports a normal end (as the child's exit status): the script
// used up, the program's end with status 0, or with another status (a file
// error). Every other exit (a sanitizer's, an abort) is a failure.
enum NormalEnd : int { kScriptUsedUp = 40, kProgramEnd = 41, kProgramEndWithError = 42 };

// The run itself, in the calling process and its current directory; with
// `options.show` the screen it ends on is printed and saved as screen.png.
NormalEnd runOnce(const Options& options, const std::string& keys, std::uint64_t seed);

// A fresh directory PARENT/STEM-XXXXXX (the tool ends when none can be made).
std::filesystem::path makeDirectory(const std::filesystem::path& parent, const std::string& stem);

// Every seventh seed runs on a small disk: its files are limited to 200 KiB
// (a picture file does not fit), the others' to 64 MiB; a larger write
// fails as on a full disk.
bool smallDisk(std::uint64_t seed);
void limitFileSize(std::uint64_t seed);

std::string fileContent(const std::filesystem::path& path);

struct Child {
    pid_t pid = 0;
    std::uint64_t seed = 0;
    std::filesystem::path directory;
    std::filesystem::path log;
    std::chrono::steady_clock::time_point start;
    double timeout = 0;  // seconds
    bool rerun = false;  // the second run of a seed that reached its limit
    bool killed = false;
    // On a small disk the child copies the files too large for it here
    // before the run. No store can replace them, so they must be there
    // unchanged at the end.
    std::filesystem::path kept;
};

// Forks the run of a seed (`rerun`: with five times the time limit): the
// child makes the seed's files in a new directory under `root` and works
// there, its output in a log beside the directory.
Child startChild(const Options& options, const std::filesystem::path& root, std::uint64_t seed, bool rerun);

// The last few thousand bytes of a child's log.
std::string logTail(const std::filesystem::path& log);

}  // namespace key_fuzz
