/*
 * Fills the starting directory of a run from its seed, so the same seed and profile draw the same
 * files. All choices come from one generator in a fixed order; one more draw would change every
 * file after it.
 */
#include "key_fuzz/program_files.hpp"

#include <algorithm>

#include "key_fuzz/file_content.hpp"

namespace key_fuzz {

std::vector<std::uint8_t> defaultDamagedContent(const std::string& file, Random& random, std::size_t /*records*/) {
    return file == "screen0" ? stageFileRecords(random) : someReals(random);
}

std::vector<std::uint8_t> damagedFile(const Profile& profile, const std::string& file, Random& random) {
    const std::size_t kind = below(random, 10);
    if (kind == 0) return {};
    if (kind == 1) return randomBytes(random, 1 + below(random, 40));
    const std::size_t records = below(random, 4);
    std::vector<std::uint8_t> bytes = profile.damagedContent(file, random, records);
    // Cuts off at least one byte and at most seven, never more than there are: 3 bytes leave 2, 1
    // or 0.
    if (chance(random, 40) && !bytes.empty())
        bytes.resize(bytes.size() - 1 - below(random, std::min<std::size_t>(bytes.size(), 7)));
    else if (chance(random, 15))
        bytes.resize(bytes.size() + 1 + below(random, 5), 0x41);
    return bytes;
}

void makeFiles(const Profile& profile, std::uint64_t seed, const std::filesystem::path& directory) {
    // Not seeded with the bare seed, as scriptForSeed does, so files and keys come from different
    // sequences. The product wraps modulo 2^64.
    Random random(seed * 0x9e3779b97f4a7c15ull + 17);
    if (seed % 3 == 1 && profile.soundFiles != nullptr) profile.soundFiles(random, directory);
    if (seed % 3 != 0) return;
    for (const std::string& file : profile.files) {
        if (chance(random, 60)) writeFile(directory / file, damagedFile(profile, file, random));
    }
}

}  // namespace key_fuzz
