// collage for the key fuzzer: its menus, the dialogues of the user collage
// (construction, stores, polygons, transfer), and its files (inventories,
// collages, polygons, the stage file).
#include <filesystem>
#include <string>
#include <vector>

#include "key_fuzz/file_content.hpp"
#include "key_fuzz/profile.hpp"

namespace collage {

namespace {

using key_fuzz::Random;

// The phrases: each opens a dialogue or walks a known path through one
// (the paths of the program's own tests among them).
const std::vector<std::string> kPhrases = {
    "5\r",
    "1\r",
    "2\r",
    "3\r",
    "4\r0\r\r\r",
    "4\r45\r0.5\r0.3\r",
    "e3\r",
    "e1\r",
    "k",
    "n",
    "c",
    "p",
    "pc",
    "pr",
    "pl",
    "ra\r",
    "sa\r",
    "la\r",
    "i1\r",
    "i6\r",
    "i10\r",
    "d",
    "b",
    "u",
    "5\r",
    "5\r",
    "k3\r",
    "em",
    "ep",
    "ek",
    "5\rk3\r0\r0\r1\r0\r0\r1\rj0.5\r0\r1\r0\r0.5\r0.5\rjxxj",
    "5\re1\rm1\r0.5\r0\r0\r0.5\r0\r0\rxxjn",
    "5\re1\rk\r0.5\r0.5\r0\r0\r  jn ",
    "4\r30\r\r\ri2\r f",
    "1\ri10\r\r ",
    "1\rb2\r0.25\r0.75\rj1\r1\rj",
    "5\rn2\r3\r2\r  j",
    "5\rpr\r  \re1\rm\r1\r0\r0\r1\r0\r0\r  jn",
    "dreieck\r",
    "5\rra\r",
    "5\rpra\r",
    "5\re1\rm\r0.5\r0\r0\r0.5\r0\r0\r  jn\rsa\r",
    "5\rpc0\r0\rjj1\r0\rjj1\r1\rjnjb\r",
    "5\rla\r",
};

// Inventories hold name records, a ".pol" file a polygon (vertex count
// and ten vertices), every other file but the stage file a collage's map
// records (map count, map number, A and b), mostly consistent.
std::vector<std::uint8_t> damagedContent(const std::string& file, Random& random, std::size_t records) {
    std::vector<std::uint8_t> bytes;
    if (file == "Collagen" || file == "Polygone" || file == "cancel") {
        for (std::size_t r = 0; r < records; ++r) key_fuzz::putName(bytes, random, 255);
    } else if (file.ends_with(".pol")) {
        key_fuzz::putInt16(bytes, key_fuzz::oddInt(random));
        for (int k = 0; k < 20; ++k) key_fuzz::putReal(bytes, key_fuzz::oddReal(random));
    } else if (file != "screen0") {
        const std::int16_t hg = key_fuzz::oddInt(random);
        for (std::size_t r = 0; r < records + 1; ++r) {
            key_fuzz::putInt16(bytes, key_fuzz::chance(random, 70) ? hg : key_fuzz::oddInt(random));
            key_fuzz::putInt16(
                bytes, key_fuzz::chance(random, 70) ? static_cast<std::int16_t>(r + 1) : key_fuzz::oddInt(random));
            for (int k = 0; k < 6; ++k) key_fuzz::putReal(bytes, key_fuzz::oddReal(random));
        }
    } else {
        bytes = key_fuzz::defaultDamagedContent(file, random, records);
    }
    return bytes;
}

// The collage "a" of three maps with its polygon (the unit square), listed
// in both inventories.
void soundFiles(Random& /*random*/, const std::filesystem::path& directory) {
    std::vector<std::uint8_t> inventory(256, 0);  // one name record: "a"
    inventory[0] = 1;
    inventory[1] = 'a';
    key_fuzz::writeFile(directory / "Collagen", inventory);
    key_fuzz::writeFile(directory / "Polygone", inventory);
    std::vector<std::uint8_t> maps;
    for (std::int16_t h = 1; h <= 3; ++h) {
        key_fuzz::putInt16(maps, 3);
        key_fuzz::putInt16(maps, h);
        for (const double value : {0.5, 0.0, 0.0, 0.5, 0.25 * (h - 1), 0.5 * (h == 3)}) key_fuzz::putReal(maps, value);
    }
    key_fuzz::writeFile(directory / "a", maps);
    std::vector<std::uint8_t> polygon;
    key_fuzz::putInt16(polygon, 4);
    for (int k = 0; k < 10; ++k) {
        key_fuzz::putReal(polygon, k < 4 ? static_cast<double>((k == 1 || k == 2) ? 1 : 0) : 0.0);
        key_fuzz::putReal(polygon, k < 4 ? static_cast<double>(k >= 2 ? 1 : 0) : 0.0);
    }
    key_fuzz::writeFile(directory / "a.pol", polygon);
}

}  // namespace

key_fuzz::Profile keyFuzzProfile() {
    key_fuzz::Profile profile;
    profile.letters = "012345bcdeiklnprsbdiukmpclraefgjmpjnjn";
    profile.files = {"Collagen", "Polygone", "cancel", "screen0", "a", "a.pol", "b", "b.pol"};
    profile.phrases = kPhrases;
    profile.rareZero = true;
    profile.damagedContent = &damagedContent;
    profile.soundFiles = &soundFiles;
    return profile;
}

}  // namespace collage
