// Random key scripts for a program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "key_fuzz/profile.hpp"

namespace key_fuzz {

// `length` keys: the profile's letters and phrases, Enter, Escape,
// Backspace, numbers and names with Enter, now and then any byte.
std::string makeScript(const Profile& profile, Random& random, std::size_t length);

// The script of a seed (the same for the same program, seed and length).
std::string scriptForSeed(const Profile& profile, std::uint64_t seed, std::size_t length);

}  // namespace key_fuzz
