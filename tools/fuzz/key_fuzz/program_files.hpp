// The directory a run starts in, by its seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "key_fuzz/profile.hpp"

namespace key_fuzz {

// A damaged file of the program: empty, a few random bytes, or the
// profile's records, then now and then truncated or lengthened by a few
// bytes.
std::vector<std::uint8_t> damagedFile(const Profile& profile, const std::string& file, Random& random);

// A seed that leaves 0 modulo 3 starts in a directory with some of the
// program's files damaged, 1 with its sound files, 2 in an empty one.
void makeFiles(const Profile& profile, std::uint64_t seed, const std::filesystem::path& directory);

}  // namespace key_fuzz
