/*
 * Builds key scripts by joining random pieces (letters, phrases, numbers, names, single bytes)
 * until the length is reached. All draws come from one generator, so changing a list, a percentage
 * or the order of draws gives old seeds new scripts.
 */
#include "key_fuzz/random_script.hpp"

#include <vector>

#include "key_fuzz/file_content.hpp"

namespace key_fuzz {

namespace {

const std::vector<std::string> kNumbers = {"0",   "1",  "2",     "3",  "4",   "5",    "7",   "9",    "10",
                                           "16",  "17", "-1",    "-2", "0.5", "-0.5", "1.5", "2.5",  "0.25",
                                           "0.1", "99", "-0.75", ".",  "-",   "1e3",  "12",  "-0.0", "0.3"};
// Reals at the ends of what a 6-byte real or a double holds, and texts
// that are no numbers at all.
const std::vector<std::string> kExtremeNumbers = {"1e38",  "-1e38", "1.7e38", "-3e38",  "1e-40", "4.9e-324",
                                                  "1e308", "nan",   "inf",    "-1e-38", "1e19",  "-2147483649"};
// Counts that make long computations (iterations, stages): seldom.
const std::vector<std::string> kHugeNumbers = {"32767", "-32768", "99999", "65536", "123456789012"};

std::string numberWithEnter(const Profile& profile, Random& random) {
    const std::size_t which = below(random, 100);
    // Texts that read as the number 0 (also "0.5", "-", ".") end such a program.
    if (profile.rareZero && chance(random, 60)) return std::to_string(1 + below(random, 17)) + "\r";
    // 1 in 100 is huge, 9 are extreme and 90 ordinary.
    return (which < 1    ? pick(random, kHugeNumbers)
            : which < 10 ? pick(random, kExtremeNumbers)
                         : pick(random, kNumbers)) +
           "\r";
}

std::string randomPiece(const Profile& profile, Random& random) {
    const std::size_t kind = below(random, 100);
    // Phrases take their 12 percent before `kind` is looked at; the bounds below share out the
    // rest.
    if (!profile.phrases.empty() && chance(random, 12)) return pick(random, profile.phrases);
    if (kind < 36) return std::string(1, profile.letters[below(random, profile.letters.size())]);
    if (kind < 61) return numberWithEnter(profile, random);
    if (kind < 78) return "\r";
    if (kind < 82) return "\x1b";
    // j and n stand here twice, so each comes up in 2 of 7 draws and the other three in 1.
    if (kind < 90) return std::string(1, "jnjn-.,"[below(random, 7)]);
    if (kind < 92) return "\b";
    if (kind < 96) return pick(random, oddNames()) + "\r";
    if (kind < 98) return std::string(1, static_cast<char>(32 + below(random, 95)));
    return std::string(1, static_cast<char>(below(random, 256)));
}

}  // namespace

std::string makeScript(const Profile& profile, Random& random, std::size_t length) {
    std::string keys;
    int yes = 0;
    while (keys.size() < length) {
        std::string piece = randomPiece(profile, random);
        for (char& key : piece) {
            // `yes` counts across pieces, phrases and names included. With a limit of 2, "jjjj"
            // becomes "jjnn".
            if (key == 'j' && ++yes > profile.yesLimit) key = 'n';
        }
        keys += piece;
    }
    // The last piece may run past the length; it is cut, perhaps losing its Enter.
    keys.resize(length);
    return keys;
}

std::string scriptForSeed(const Profile& profile, std::uint64_t seed, std::size_t length) {
    // The length does not enter the draws, so a shorter script of a seed is the beginning of a
    // longer one.
    Random random(seed);
    return makeScript(profile, random, length);
}

}  // namespace key_fuzz
