// juliainverse for the key fuzzer: its menus, the dialogues of the preimage
// tree, the disc and the gallery, and its files. Every "j" is another
// stage of a backward iteration, so a script has at most 14.
#include <string>
#include <vector>

#include "key_fuzz/profile.hpp"

namespace juliainverse {

namespace {

// The phrases: each opens a dialogue or walks a known path through one
// (the paths of the program's own tests among them).
const std::vector<std::string> kPhrases = {
    "k\r\rj",
    "k2\r20\rj",
    "k0.5\r10\rj",
    "g",
    "uk",
    "ug",
    "i",
    "z",
    "o",
    "d",
    "g3\rj",
    "k",
    "uk0\r0\rj",
    "i0\r0\rj2\r0.5\r",
    "k3\r50\rj0\r0\rj",
    "uk0\r0\rj2\r",
    "uk0\r0\rj1\r",
    "i0\r0\rj2\r",
    "o0.5\r0\rjo",
    "k\r\rj0\r0\rjnj1\r",
    "ug3\rj1\r",
    "i0.3\r0.5\rj2\r",
};

}  // namespace

key_fuzz::Profile keyFuzzProfile() {
    key_fuzz::Profile profile;
    profile.letters = "degikouzgkjnjnzdk";
    profile.yesLimit = 14;
    profile.files = {"oldjulia", "newjulia", "screen0"};
    profile.phrases = kPhrases;
    return profile;
}

}  // namespace juliainverse
