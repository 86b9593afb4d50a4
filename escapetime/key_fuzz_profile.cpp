// escapetime for the key fuzzer: its menus, the dialogues that store and
// show pictures, and its files (the gallery "apar", windows "*par",
// pictures "*dat").
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "key_fuzz/file_content.hpp"
#include "key_fuzz/profile.hpp"

namespace escapetime {

namespace {

using key_fuzz::Random;

constexpr std::size_t kPictureBytes = 640 * 480 * 2;

// The phrases: each opens a dialogue or walks a known path through one
// (the paths of the program's own tests among them).
const std::vector<std::string> kPhrases = {
    "a\r20\rn\r",
    "a\r\rj\r",
    "a\r10\rn\r",
    "f\r10\r",
    "j\r10\r",
    "m\r10\r",
    "o\r10\r",
    "gnn\r10\rnn",
    "gnn\r10\rjn",
    "gjn",
    "s",
    "j\r10\rk",
    "j\r10\rw",
    "m\r10\rg",
    "c",
    "d",
    "v",
    "x",
    "w",
    "z",
    "p",
    "n",
    "gnn\r20\rjj\r\r",
    "gjn13\rj ",
    "f3\r30\r m",
    "a\r20\ry\rj\r",
    "ss w  w ",
    "m\r20\rk",
    "ss nx\r1\r",
    "swp ",
    "j\r20\rk1\r3\rj",
    "m\r20\rw0.5\r0.5\rj",
    "a\r10\r\r sj",
    "a\r10\r\r sn0\rj",
    "a\r10\r\r sn1\rj",
    "gnn\r10\rjn m",
};

// Gallery entries: a name (mostly one of the program's own), the kind
// letter, the window, r, numits and c.
std::vector<std::uint8_t> galleryEntries(Random& random, std::size_t records) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t r = 0; r < records; ++r) {
        std::string name = key_fuzz::chance(random, 70) ? "apf" + std::to_string(key_fuzz::below(random, 3))
                                                        : key_fuzz::pick(random, key_fuzz::oddNames());
        if (key_fuzz::chance(random, 10)) name = std::string(300, 'q');
        bytes.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(name.size(), 255)));
        for (std::size_t k = 0; k < 255; ++k) bytes.push_back(k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0);
        bytes.push_back(
            static_cast<std::uint8_t>(key_fuzz::chance(random, 80) ? "fe"[key_fuzz::below(random, 2)] : random()));
        for (int k = 0; k < 5; ++k) key_fuzz::putReal(bytes, key_fuzz::oddReal(random));
        key_fuzz::putInt16(bytes, key_fuzz::oddInt(random));
        key_fuzz::putReal(bytes, key_fuzz::oddReal(random));
        key_fuzz::putReal(bytes, key_fuzz::oddReal(random));
    }
    return bytes;
}

std::vector<std::uint8_t> damagedContent(const std::string& file, Random& random, std::size_t records) {
    if (file == "apar") return galleryEntries(random, records);
    if (file.ends_with("par")) {
        std::vector<std::uint8_t> bytes;
        for (int k = 0; k < 4; ++k) key_fuzz::putReal(bytes, key_fuzz::oddReal(random));
        return bytes;
    }
    // A picture: random bytes, half of the time with every high byte 0.
    std::vector<std::uint8_t> bytes = key_fuzz::randomBytes(random, kPictureBytes);
    if (key_fuzz::chance(random, 50)) {
        for (std::size_t k = 1; k < bytes.size(); k += 2) bytes[k] = 0;
    }
    return bytes;
}

// The overview "apfel" and a gallery of two pictures.
void soundFiles(Random& random, const std::filesystem::path& directory) {
    const auto picture = [&random] {
        std::vector<std::uint8_t> bytes(kPictureBytes, 0);
        for (std::size_t k = 0; k < bytes.size(); k += 2) bytes[k] = static_cast<std::uint8_t>(random() % 16);
        return bytes;
    };
    std::vector<std::uint8_t> window;
    for (const double bound : {-1.5, 2.5, -1.5, 1.5}) key_fuzz::putReal(window, bound);
    key_fuzz::writeFile(directory / "apfeldat", picture());
    key_fuzz::writeFile(directory / "apfelpar", window);
    std::vector<std::uint8_t> gallery;
    for (int entry = 0; entry < 2; ++entry) {
        const std::string name = "apf" + std::to_string(entry);
        gallery.push_back(static_cast<std::uint8_t>(name.size()));
        for (std::size_t k = 0; k < 255; ++k)
            gallery.push_back(k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0);
        gallery.push_back(entry == 0 ? 'f' : 'e');
        for (const double bound : {-1.5 + 0.5 * entry, 2.5 - 0.5 * entry, -1.5 + 0.5 * entry, 1.5 - 0.5 * entry})
            key_fuzz::putReal(gallery, bound);
        key_fuzz::putReal(gallery, 2.0);
        key_fuzz::putInt16(gallery, 20);
        key_fuzz::putReal(gallery, 0);
        key_fuzz::putReal(gallery, 0);
        key_fuzz::writeFile(directory / (name + "dat"), picture());
    }
    key_fuzz::writeFile(directory / "apar", gallery);
}

}  // namespace

key_fuzz::Profile keyFuzzProfile() {
    key_fuzz::Profile profile;
    profile.letters = "aefgjmosacdfjmsvxwznpsedgkwoojnjn";
    profile.files = {"apar", "apfeldat", "apfelpar", "apf0dat", "apf1dat", "apf2dat", "apf0par"};
    profile.phrases = kPhrases;
    profile.damagedContent = &damagedContent;
    profile.soundFiles = &soundFiles;
    return profile;
}

}  // namespace escapetime
