/*
 * Chooses the profile a program is fuzzed with: the table's entry when the name matches exactly,
 * else one built from defaults.
 */
#include <algorithm>
#include <utility>

#include "key_fuzz/profile.hpp"
#include "key_fuzz_profile_table.hpp"

namespace key_fuzz {

Profile defaultProfile(std::string name) {
    Profile profile;
    profile.name = std::move(name);
    profile.letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    profile.yesLimit = 40;
    return profile;
}

Profile profileFor(std::string_view name) {
    const auto own = std::find_if(programProfiles.begin(), programProfiles.end(),
                                  [name](const ProgramProfile& entry) { return entry.name == name; });
    if (own == programProfiles.end()) return defaultProfile(std::string(name));
    Profile profile = own->make();
    // Set over whatever make() left there, since reports and directory names are built from it.
    profile.name = std::string(name);
    return profile;
}

}  // namespace key_fuzz
