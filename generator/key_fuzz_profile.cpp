// generator for the key fuzzer: its menu letters and the scratch files its
// stages stream through.
#include "key_fuzz/profile.hpp"

namespace generator {

key_fuzz::Profile keyFuzzProfile() {
    key_fuzz::Profile profile;
    profile.letters = "abcdeglisjnlruon";
    profile.files = {"oldints", "newints", "oldnodes", "newnodes", "oldsegs", "newsegs"};
    return profile;
}

}  // namespace generator
