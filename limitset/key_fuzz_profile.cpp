// limitset for the key fuzzer: its menu letters and system numbers, and its
// stage file. Long rows of "j" are deep stages, and a number 0 ends it.
#include "key_fuzz/profile.hpp"

namespace limitset {

key_fuzz::Profile keyFuzzProfile() {
    key_fuzz::Profile profile;
    profile.letters = "iadjn123456789";
    profile.yesLimit = 40;
    profile.files = {"screen0"};
    profile.rareZero = true;
    return profile;
}

}  // namespace limitset
