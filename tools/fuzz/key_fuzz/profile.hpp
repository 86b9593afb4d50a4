// What the key fuzzer knows of one program: the keys its scripts are made
// of and the files its runs may start among. Each program may carry its own
// profile (NAME/key_fuzz_profile.cpp, defining NAME::keyFuzzProfile());
// a program without one is fuzzed with the default profile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace key_fuzz {

using Random = std::mt19937_64;

// Random choices: an index below n (0 for n = 0), a chance in percent, an
// element of a non-empty list.
std::size_t below(Random& random, std::size_t n);
bool chance(Random& random, int percent);
template <typename T>
const T& pick(Random& random, const std::vector<T>& items) {
    return items[below(random, items.size())];
}

// The body of a damaged file named `file` of the program: records with odd
// but well-formed fields. `records` is a small random count (0..3) the
// body may use.
using DamagedContent = std::vector<std::uint8_t> (*)(const std::string& file, Random& random, std::size_t records);
// Writes sound files of the program into `directory`, so that runs get past
// the dialogues that read them.
using SoundFiles = void (*)(Random& random, const std::filesystem::path& directory);

std::vector<std::uint8_t> defaultDamagedContent(const std::string& file, Random& random, std::size_t records);

struct Profile {
    std::string name;                  // the program's name (set by the profile table)
    std::string letters;               // the keys of its menus and questions
    int yesLimit = 1000;               // at most this many 'j' keys in a script: a long row of
                                       // "weiter? j" answers is a deep computation, not a hang
    std::vector<std::string> files;    // the names a damaged directory may hold
    std::vector<std::string> phrases;  // key sequences that open its dialogues
                                       // (a menu letter with its first answers)
    bool rareZero = false;             // a number 0 ends the program: most numbers typed are 1..17
    DamagedContent damagedContent = &defaultDamagedContent;
    SoundFiles soundFiles = nullptr;  // none: the runs of sound files start empty
};

// The profile for a program without one of its own: the lower-case
// letters and the digits as keys, at most 40 'j' keys a script, and no
// files of its own.
Profile defaultProfile(std::string name);

// The profile of the program with this name (its own, or the default).
Profile profileFor(std::string_view name);

}  // namespace key_fuzz
