// Key-script fuzzing: runs a program headless from random key scripts, each
// run in a forked child with a time limit, in a fresh directory that may
// hold damaged files of the program, and reports every run that does not
// end normally (through the program's end or with the script used up).
//
//   key_fuzz PROGRAM [--seeds FIRST:LAST] [--length N] [--timeout SECONDS]
//            [--jobs N] [--quiet]
//   key_fuzz PROGRAM --replay SEED [--length N]      (in this process)
//   key_fuzz PROGRAM --keys KEYS [--files SEED]      (in this process)
//
// A run is fixed by the program, the seed and the length: the seed chooses
// the script, the files the run starts with and the program's random seed.
// Every third seed starts among damaged files of the program, every third
// among sound ones (so that the dialogues that read them are reached);
// every seventh runs on a small disk, where the files too large for it must
// come out of the run unchanged (no store can replace them).
//
// A run that reaches the time limit runs again with five times the limit:
// ending then, it is reported as a long computation (LONG), else as a hang.
// A failing run is printed as its seed and its key string (escaped as C
// text: \r Enter, \x1b Escape, \b Backspace, \xNN other bytes), which
// --keys accepts back. Exit status: 0 when every run ended normally.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/real48.hpp"
#include "fractal_program_table.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"

namespace {

namespace fs = std::filesystem;
using Random = std::mt19937_64;

// ---------------------------------------------------------------- scripts

std::size_t below(Random& random, std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); }
bool chance(Random& random, int percent) { return below(random, 100) < static_cast<std::size_t>(percent); }
template <typename T>
const T& pick(Random& random, const std::vector<T>& items) {
    return items[below(random, items.size())];
}

// What a script for one program is made of. `letters`: the keys of its
// menus and questions; `yesLimit`: at most this many 'j' keys in a
// script (a long row of "weiter? j" answers is a deep computation, not a
// hang); `files`: the names a damaged directory may hold.
// `phrases`: key sequences that open the program's dialogues (a menu
// letter with its first answers).
struct Profile {
    std::string_view name;
    std::string letters;
    int yesLimit = 1000;
    std::vector<std::string> files;
    std::vector<std::string> phrases;
    bool rareZero = false;  // a number 0 ends the program: most numbers typed are 1..17
};

const std::vector<std::string> kNumbers = {"0",   "1",  "2",     "3",  "4",   "5",    "7",   "9",    "10",
                                           "16",  "17", "-1",    "-2", "0.5", "-0.5", "1.5", "2.5",  "0.25",
                                           "0.1", "99", "-0.75", ".",  "-",   "1e3",  "12",  "-0.0", "0.3"};
// Reals at the ends of what a 6-byte real or a double holds, and texts
// that are no numbers at all.
const std::vector<std::string> kExtremeNumbers = {"1e38",  "-1e38", "1.7e38", "-3e38",  "1e-40", "4.9e-324",
                                                  "1e308", "nan",   "inf",    "-1e-38", "1e19",  "-2147483649"};
// Counts that make long computations (iterations, stages): seldom.
const std::vector<std::string> kHugeNumbers = {"32767", "-32768", "99999", "65536", "123456789012"};
const std::vector<std::string> kNames = {"a",
                                         "b",
                                         "x.pol",
                                         "Collagen",
                                         "Polygone",
                                         "cancel",
                                         "screen0",
                                         ".",
                                         "..",
                                         "a/b",
                                         "apfel",
                                         "apf0",
                                         "",
                                         "ä",
                                         "oldjulia",
                                         "Z z",
                                         std::string(251, 'n'),
                                         std::string(252, 'n'),
                                         std::string(255, 'n')};

// The phrases: each opens a dialogue or walks a known path through one
// (the paths of the programs' own tests among them).
const std::vector<std::string> kEscapeTimePhrases = {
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
const std::vector<std::string> kJuliaInversePhrases = {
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
const std::vector<std::string> kCollagePhrases = {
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

std::vector<Profile> makeProfiles() {
    std::vector<Profile> profiles;
    profiles.push_back({"escapetime",
                        "aefgjmosacdfjmsvxwznpsedgkwoojnjn",
                        1000,
                        {"apar", "apfeldat", "apfelpar", "apf0dat", "apf1dat", "apf2dat", "apf0par"},
                        kEscapeTimePhrases});
    profiles.push_back(
        {"juliainverse", "degikouzgkjnjnzdk", 14, {"oldjulia", "newjulia", "screen0"}, kJuliaInversePhrases});
    profiles.push_back({"collage",
                        "012345bcdeiklnprsbdiukmpclraefgjmpjnjn",
                        1000,
                        {"Collagen", "Polygone", "cancel", "screen0", "a", "a.pol", "b", "b.pol"},
                        kCollagePhrases,
                        true});
    profiles.push_back({"limitset", "iadjn123456789", 40, {"screen0"}, {}, true});
    profiles.push_back({"generator",
                        "abcdeglisjnlruon",
                        1000,
                        {"oldints", "newints", "oldnodes", "newnodes", "oldsegs", "newsegs"},
                        {}});
    return profiles;
}

// A number of keys: menu letters, Enter, Escape, Backspace, numbers and
// names with Enter, now and then any byte.
std::string makeScript(const Profile& profile, Random& random, std::size_t length) {
    std::string keys;
    int yes = 0;
    while (keys.size() < length) {
        const std::size_t kind = below(random, 100);
        std::string piece;
        if (!profile.phrases.empty() && chance(random, 12)) {
            piece = pick(random, profile.phrases);
        } else if (kind < 36) {
            piece = std::string(1, profile.letters[below(random, profile.letters.size())]);
        } else if (kind < 61) {
            const std::size_t which = below(random, 100);
            // Texts that read as the number 0 (also "0.5", "-", ".") end such a program.
            if (profile.rareZero && chance(random, 60))
                piece = std::to_string(1 + below(random, 17)) + "\r";
            else
                piece = (which < 1    ? pick(random, kHugeNumbers)
                         : which < 10 ? pick(random, kExtremeNumbers)
                                      : pick(random, kNumbers)) +
                        "\r";
        } else if (kind < 78) {
            piece = "\r";
        } else if (kind < 82) {
            piece = "\x1b";
        } else if (kind < 90) {
            piece = std::string(1, "jnjn-.,"[below(random, 7)]);
        } else if (kind < 92) {
            piece = "\b";
        } else if (kind < 96) {
            piece = pick(random, kNames) + "\r";
        } else if (kind < 98) {
            piece = std::string(1, static_cast<char>(32 + below(random, 95)));
        } else {
            piece = std::string(1, static_cast<char>(below(random, 256)));
        }
        for (char& key : piece) {
            if (key == 'j' && ++yes > profile.yesLimit) key = 'n';
        }
        keys += piece;
    }
    keys.resize(length);
    return keys;
}

std::string escaped(std::string_view keys) {
    std::string text;
    for (const char key : keys) {
        const auto byte = static_cast<unsigned char>(key);
        if (key == '\r') {
            text += "\\r";
        } else if (key == '\b') {
            text += "\\b";
        } else if (key == '\\') {
            text += "\\\\";
        } else if (key == '"') {
            text += "\\\"";
        } else if (byte >= 32 && byte < 127) {
            text += key;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            text += code;  // always two digits: a hex digit after it is a key of its own
        }
    }
    return text;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            keys += text[i];
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
            case 'r': keys += '\r'; break;
            case 'b': keys += '\b'; break;
            case '\\': keys += '\\'; break;
            case '"': keys += '"'; break;
            case 'x':
                if (i + 2 >= text.size()) return std::nullopt;
                keys += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
                break;
            default: return std::nullopt;
        }
    }
    return keys;
}

// ----------------------------------------------------------- damaged files

void putReal(std::vector<std::uint8_t>& bytes, double value) {
    const std::optional<common::Real48> real = common::tryEncodeReal48(value);
    for (int k = 0; k < 6; ++k) bytes.push_back(real ? real->bytes[static_cast<std::size_t>(k)] : 0xff);
}
void putInt16(std::vector<std::uint8_t>& bytes, std::int16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

// Reals a stored window or map may hold: ordinary ones, equal bounds, huge
// and tiny ones, and the largest the format has.
double oddReal(Random& random) {
    static const std::vector<double> values = {0,    1,     -1,     2.4,   -2.4,  0.5,    1.5,
                                               -1.5, 1e-30, -1e-30, 1e30,  -1e30, 1.7e38, -1.7e38,
                                               3.2,  2.0,   100.0,  1e-38, 0.25,  -0.3,   7.0};
    if (chance(random, 20)) {
        return (static_cast<double>(below(random, 2001)) - 1000.0) / 250.0;
    }
    return pick(random, values);
}

std::int16_t oddInt(Random& random) {
    static const std::vector<std::int16_t> values = {0,  1,  2,  3,  4,   5,   6,     7,     10,
                                                     11, 16, -1, -2, 100, 255, 32767, -32768};
    return pick(random, values);
}

std::vector<std::uint8_t> randomBytes(Random& random, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// A name record of the collage inventories: length byte and text.
void putName(std::vector<std::uint8_t>& bytes, Random& random, std::size_t capacity) {
    std::string name = pick(random, kNames);
    std::size_t length = name.size();
    if (chance(random, 15)) length = below(random, 256);  // a length beyond the text
    bytes.push_back(static_cast<std::uint8_t>(length));
    for (std::size_t k = 0; k < capacity; ++k)
        bytes.push_back(k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0);
}

// Content for a file: one of empty, a few bytes, random bytes of a length
// near a record multiple, or records with odd but well-formed fields.
std::vector<std::uint8_t> damagedContent(std::string_view program, const std::string& file, Random& random) {
    const std::size_t kind = below(random, 10);
    if (kind == 0) return {};
    if (kind == 1) return randomBytes(random, 1 + below(random, 40));
    std::vector<std::uint8_t> bytes;
    const std::size_t records = below(random, 4);
    if (program == "escapetime" && file == "apar") {
        for (std::size_t r = 0; r < records; ++r) {
            std::string name = chance(random, 70) ? "apf" + std::to_string(below(random, 3)) : pick(random, kNames);
            if (chance(random, 10)) name = std::string(300, 'q');
            bytes.push_back(static_cast<std::uint8_t>(std::min<std::size_t>(name.size(), 255)));
            for (std::size_t k = 0; k < 255; ++k)
                bytes.push_back(k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0);
            bytes.push_back(static_cast<std::uint8_t>(chance(random, 80) ? "fe"[below(random, 2)] : random()));
            for (int k = 0; k < 5; ++k) putReal(bytes, oddReal(random));
            putInt16(bytes, oddInt(random));
            putReal(bytes, oddReal(random));
            putReal(bytes, oddReal(random));
        }
    } else if (program == "escapetime" && file.ends_with("par")) {
        for (int k = 0; k < 4; ++k) putReal(bytes, oddReal(random));
    } else if (program == "escapetime") {
        bytes = randomBytes(random, 640 * 480 * 2);
        if (chance(random, 50)) {
            for (std::size_t k = 1; k < bytes.size(); k += 2) bytes[k] = 0;
        }
    } else if (program == "collage" && (file == "Collagen" || file == "Polygone" || file == "cancel")) {
        for (std::size_t r = 0; r < records; ++r) putName(bytes, random, 255);
    } else if (program == "collage" && file.ends_with(".pol")) {
        putInt16(bytes, oddInt(random));
        for (int k = 0; k < 20; ++k) putReal(bytes, oddReal(random));
    } else if (program == "collage" && file != "screen0") {
        const std::int16_t hg = oddInt(random);
        for (std::size_t r = 0; r < records + 1; ++r) {
            putInt16(bytes, chance(random, 70) ? hg : oddInt(random));
            putInt16(bytes, chance(random, 70) ? static_cast<std::int16_t>(r + 1) : oddInt(random));
            for (int k = 0; k < 6; ++k) putReal(bytes, oddReal(random));
        }
    } else if (file == "screen0") {
        for (std::size_t r = 0; r < 1 + below(random, 50); ++r) {
            putInt16(bytes, chance(random, 80) ? static_cast<std::int16_t>(below(random, 640)) : oddInt(random));
            putInt16(bytes, chance(random, 80) ? static_cast<std::int16_t>(below(random, 480)) : oddInt(random));
            putInt16(bytes, oddInt(random));
        }
    } else {
        for (std::size_t r = 0; r < 1 + below(random, 8); ++r) putReal(bytes, oddReal(random));
    }
    // Truncated or lengthened by a few bytes.
    if (chance(random, 40) && !bytes.empty())
        bytes.resize(bytes.size() - 1 - below(random, std::min<std::size_t>(bytes.size(), 7)));
    else if (chance(random, 15))
        bytes.resize(bytes.size() + 1 + below(random, 5), 0x41);
    return bytes;
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Sound files of the program, so that runs get past the dialogues that read
// them: escapetime's overview "apfel" and a gallery of two pictures,
// collage's collage and polygon "a".
void writeSoundFiles(std::string_view program, Random& random, const fs::path& directory) {
    if (program == "escapetime") {
        const auto picture = [&random] {
            std::vector<std::uint8_t> bytes(640 * 480 * 2, 0);
            for (std::size_t k = 0; k < bytes.size(); k += 2) bytes[k] = static_cast<std::uint8_t>(random() % 16);
            return bytes;
        };
        std::vector<std::uint8_t> window;
        for (const double bound : {-1.5, 2.5, -1.5, 1.5}) putReal(window, bound);
        writeFile(directory / "apfeldat", picture());
        writeFile(directory / "apfelpar", window);
        std::vector<std::uint8_t> gallery;
        for (int entry = 0; entry < 2; ++entry) {
            const std::string name = "apf" + std::to_string(entry);
            gallery.push_back(static_cast<std::uint8_t>(name.size()));
            for (std::size_t k = 0; k < 255; ++k)
                gallery.push_back(k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0);
            gallery.push_back(entry == 0 ? 'f' : 'e');
            for (const double bound : {-1.5 + 0.5 * entry, 2.5 - 0.5 * entry, -1.5 + 0.5 * entry, 1.5 - 0.5 * entry})
                putReal(gallery, bound);
            putReal(gallery, 2.0);
            putInt16(gallery, 20);
            putReal(gallery, 0);
            putReal(gallery, 0);
            writeFile(directory / (name + "dat"), picture());
        }
        writeFile(directory / "apar", gallery);
    } else if (program == "collage") {
        std::vector<std::uint8_t> inventory;
        inventory.push_back(1);
        inventory.push_back('a');
        inventory.resize(256, 0);
        writeFile(directory / "Collagen", inventory);
        writeFile(directory / "Polygone", inventory);
        std::vector<std::uint8_t> maps;
        for (std::int16_t h = 1; h <= 3; ++h) {
            putInt16(maps, 3);
            putInt16(maps, h);
            for (const double value : {0.5, 0.0, 0.0, 0.5, 0.25 * (h - 1), 0.5 * (h == 3)}) putReal(maps, value);
        }
        writeFile(directory / "a", maps);
        std::vector<std::uint8_t> polygon;
        putInt16(polygon, 4);
        for (int k = 0; k < 10; ++k) {
            putReal(polygon, k < 4 ? static_cast<double>((k == 1 || k == 2) ? 1 : 0) : 0.0);
            putReal(polygon, k < 4 ? static_cast<double>(k >= 2 ? 1 : 0) : 0.0);
        }
        writeFile(directory / "a.pol", polygon);
    }
}

// A seed that leaves 0 modulo 3 starts in a directory with some of the
// program's files damaged, 1 with sound files, 2 in an empty one.
void makeFiles(const Profile& profile, std::uint64_t seed, const fs::path& directory) {
    Random random(seed * 0x9e3779b97f4a7c15ull + 17);
    if (seed % 3 == 1) writeSoundFiles(profile.name, random, directory);
    if (seed % 3 != 0) return;
    for (const std::string& file : profile.files) {
        if (chance(random, 60)) writeFile(directory / file, damagedContent(profile.name, file, random));
    }
}

// -------------------------------------------------------------------- runs

struct Options {
    const Profile* profile = nullptr;
    int (*entry)() = nullptr;
    std::uint64_t first = 1, last = 100;
    std::size_t length = 60;
    double timeout = 20;
    int jobs = 1;
    bool quiet = false;
    bool show = false;  // a replay prints the screen it ends on
    std::optional<std::uint64_t> replay;
    std::optional<std::string> keys;
    std::uint64_t filesSeed = 1;  // for --keys: the damaged files of this seed
};

std::string scriptFor(const Options& options, std::uint64_t seed) {
    Random random(seed);
    return makeScript(*options.profile, random, options.length);
}

// How a child reports a normal end: the script used up, the program's end
// with status 0, or with another status (a file error). Every other exit
// (a sanitizer's, an abort) is a failure.
enum NormalEnd : int { kScriptUsedUp = 40, kProgramEnd = 41, kProgramEndWithError = 42 };

// The run itself, in the calling process.
NormalEnd runOnce(const Options& options, const std::string& keys, std::uint64_t seed) {
    const platform::HeadlessResult result =
        platform::runHeadless(options.entry, keys, static_cast<std::uint32_t>(seed));
    std::fprintf(stderr, "[key_fuzz] ended: %s, status %d\n", result.exhausted ? "script used up" : "program end",
                 result.exitStatus);
    if (options.show && result.device) {
        std::fprintf(stderr, "[key_fuzz] %s shown; the console's rows with text:\n",
                     result.device->shown == platform::ScreenKind::graphics ? "graphics" : "text");
        std::istringstream rows(platform::textAsUtf8(result.device->text));
        for (std::string row; std::getline(rows, row);) {
            row.erase(row.find_last_not_of(' ') + 1);
            if (!row.empty()) std::fprintf(stderr, "%s\n", row.c_str());
        }
        if (platform::writePng("screen.png", platform::renderShown(*result.device)))
            std::fprintf(stderr, "[key_fuzz] the screen: screen.png in the run's directory\n");
    }
    if (result.exhausted) return kScriptUsedUp;
    return result.exitStatus == 0 ? kProgramEnd : kProgramEndWithError;
}

fs::path makeDirectory(const fs::path& parent, const std::string& stem) {
    std::string pattern = (parent / (stem + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return fs::path(name.data());
}

struct Child {
    pid_t pid = 0;
    std::uint64_t seed = 0;
    fs::path directory;
    fs::path log;
    std::chrono::steady_clock::time_point start;
    double timeout = 0;  // seconds
    bool rerun = false;  // the second run of a seed that reached its limit
    bool killed = false;
    // On a small disk: the files too large for it, with their content. No
    // store can replace them, so they must be there unchanged at the end.
    std::map<std::string, std::string> unreplaceable;
};

std::string fileContent(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Files are limited to 64 MiB, for every seventh seed to 200 KiB (a
// picture file does not fit): a larger write fails as on a full disk.
bool smallDisk(std::uint64_t seed) { return seed % 7 == 3; }
constexpr std::uintmax_t kSmallDiskBytes = 200 << 10;
void limitFileSize(std::uint64_t seed) {
    const rlim_t bytes = smallDisk(seed) ? rlim_t{kSmallDiskBytes} : rlim_t{64} << 20;
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Forks a run: the child works in its own directory, its output in a log
// beside it.
Child startChild(const Options& options, const fs::path& root, std::uint64_t seed, bool rerun = false) {
    Child child;
    child.seed = seed;
    child.rerun = rerun;
    child.timeout = rerun ? 5 * options.timeout : options.timeout;
    child.directory = makeDirectory(root, "run-" + std::to_string(seed));
    child.log = child.directory.string() + ".log";
    makeFiles(*options.profile, seed, child.directory);
    if (smallDisk(seed)) {
        for (const auto& file : fs::directory_iterator(child.directory)) {
            if (file.is_regular_file() && file.file_size() > kSmallDiskBytes)
                child.unreplaceable[file.path().filename().string()] = fileContent(file.path());
        }
    }
    const std::string keys = scriptFor(options, seed);
    std::fflush(nullptr);
    child.start = std::chrono::steady_clock::now();
    child.pid = ::fork();
    if (child.pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child.pid == 0) {
        const int log = ::open(child.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
            ::close(log);
        }
        limitFileSize(seed);
        if (::chdir(child.directory.c_str()) != 0) ::_exit(3);
        const NormalEnd end = runOnce(options, keys, seed);
        std::fflush(nullptr);
        ::_exit(end);
    }
    return child;
}

std::string logTail(const fs::path& log) {
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr std::size_t kTail = 6000;
    if (text.size() > kTail) text = "...\n" + text.substr(text.size() - kTail);
    return text;
}

// Runs the seeds, `jobs` at a time; prints every abnormal end. Returns the
// number of failures.
int fuzz(const Options& options) {
    const fs::path root = makeDirectory(fs::temp_directory_path(), "key_fuzz-" + std::string(options.profile->name));
    std::vector<Child> running;
    std::uint64_t next = options.first;
    int failures = 0;
    int longRuns = 0;
    std::vector<std::uint64_t> retries;  // seeds that reached the time limit once
    std::uint64_t done = 0;
    std::array<int, 3> ends{};  // by NormalEnd
    const auto begin = std::chrono::steady_clock::now();
    auto lastReport = begin;
    while (next <= options.last || !running.empty() || !retries.empty()) {
        while (!retries.empty() && running.size() < static_cast<std::size_t>(options.jobs)) {
            running.push_back(startChild(options, root, retries.back(), true));
            retries.pop_back();
        }
        while (next <= options.last && running.size() < static_cast<std::size_t>(options.jobs)) {
            running.push_back(startChild(options, root, next++));
        }
        bool progressed = false;
        for (std::size_t k = 0; k < running.size();) {
            Child& child = running[k];
            int status = 0;
            const pid_t ended = ::waitpid(child.pid, &status, WNOHANG);
            if (ended == 0) {
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - child.start;
                if (!child.killed && elapsed.count() > child.timeout) {
                    ::kill(child.pid, SIGKILL);
                    child.killed = true;
                }
                ++k;
                continue;
            }
            progressed = true;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - child.start;
            const std::string name(options.profile->name);
            const std::string keys = escaped(scriptFor(options, child.seed));
            if (child.killed && !child.rerun) {
                // A hang or a long computation: the seed runs again with a
                // longer limit.
                std::printf("SLOW %s seed=%llu: no end within %g s, run again with %g s\n", name.c_str(),
                            static_cast<unsigned long long>(child.seed), child.timeout, 5 * child.timeout);
                std::fflush(stdout);
                std::error_code ignored;
                fs::remove_all(child.directory, ignored);
                fs::remove(child.log, ignored);
                retries.push_back(child.seed);
                running.erase(running.begin() + static_cast<long>(k));
                continue;
            }
            ++done;
            const bool normal = ended == child.pid && !child.killed && WIFEXITED(status) &&
                                WEXITSTATUS(status) >= kScriptUsedUp && WEXITSTATUS(status) <= kProgramEndWithError;
            std::string lost;
            for (const auto& [file, content] : child.unreplaceable) {
                if (fileContent(child.directory / file) != content) lost += " " + file;
            }
            if (normal && lost.empty()) ++ends[WEXITSTATUS(status) - kScriptUsedUp];
            if (normal && lost.empty() && child.rerun) {
                ++longRuns;
                std::printf(
                    "LONG %s seed=%llu length=%zu: ended normally in %.1f s, a long computation\n  keys=\"%s\"\n",
                    name.c_str(), static_cast<unsigned long long>(child.seed), options.length, took.count(),
                    keys.c_str());
                std::fflush(stdout);
            }
            if (!normal || !lost.empty()) {
                ++failures;
                std::string what;
                if (normal) {
                    what = "files too large for the small disk changed or lost:" + lost;
                } else if (child.killed) {
                    what = "no end within " + std::to_string(static_cast<int>(options.timeout)) +
                           " s nor, run again, " + std::to_string(static_cast<int>(child.timeout)) + " s: a hang";
                } else if (WIFSIGNALED(status)) {
                    what = "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) +
                           ")";
                } else {
                    what = "exit status " + std::to_string(WEXITSTATUS(status));
                }
                std::printf("FAIL %s seed=%llu length=%zu%s%s: %s\n  keys=\"%s\"\n  directory %s\n%s\n", name.c_str(),
                            static_cast<unsigned long long>(child.seed), options.length,
                            child.seed % 3 == 0 ? " (damaged files)" : "", smallDisk(child.seed) ? " (small disk)" : "",
                            what.c_str(), keys.c_str(), child.directory.c_str(), logTail(child.log).c_str());
                std::fflush(stdout);
            } else {
                std::error_code ignored;
                fs::remove_all(child.directory, ignored);
                fs::remove(child.log, ignored);
            }
            running.erase(running.begin() + static_cast<long>(k));
        }
        if (!progressed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!options.quiet && std::chrono::steady_clock::now() - lastReport > std::chrono::minutes(1)) {
            lastReport = std::chrono::steady_clock::now();
            std::printf("... %llu runs, the next seed %llu, %d not ended normally\n",
                        static_cast<unsigned long long>(done), static_cast<unsigned long long>(next), failures);
            std::fflush(stdout);
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    if (!options.quiet || failures > 0) {
        std::printf(
            "%s: %llu runs (seeds %llu..%llu, %zu keys each) in %.1f s: %d used up the script, %d ended the program, "
            "%d ended it on a file error (%d of all these only with a longer time limit), %d not ended normally\n",
            std::string(options.profile->name).c_str(), static_cast<unsigned long long>(done),
            static_cast<unsigned long long>(options.first), static_cast<unsigned long long>(options.last),
            options.length, elapsed.count(), ends[0], ends[1], ends[2], longRuns, failures);
    }
    if (failures == 0) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    return failures;
}

// A run in this process (for a debugger or a sanitizer's own report), in a
// fresh directory under the current one's temporary directory.
int replay(const Options& options, const std::string& keys, std::uint64_t filesSeed) {
    const fs::path directory = makeDirectory(fs::temp_directory_path(), "key_fuzz-replay");
    makeFiles(*options.profile, filesSeed, directory);
    std::printf("keys=\"%s\"\ndirectory %s\n", escaped(keys).c_str(), directory.c_str());
    std::fflush(stdout);
    fs::current_path(directory);
    limitFileSize(filesSeed);
    Options shown = options;
    shown.show = true;
    runOnce(shown, keys, filesSeed);
    return 0;
}

int usage(const char* self) {
    std::string names;
    for (const auto& entry : fractal::programTable) {
        if (!names.empty()) names += '|';
        names.append(entry.name);
    }
    std::fprintf(stderr,
                 "usage: %s %s [--seeds FIRST:LAST] [--length N] [--timeout SECONDS] [--jobs N] [--quiet]\n"
                 "       %s PROGRAM --replay SEED [--length N]\n"
                 "       %s PROGRAM --keys KEYS [--files SEED]\n",
                 self, names.c_str(), self, self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(argv[0]);
    static const std::vector<Profile> profiles = makeProfiles();
    Options options;
    for (const auto& entry : fractal::programTable) {
        if (entry.name == argv[1]) options.entry = entry.run;
    }
    for (const Profile& profile : profiles) {
        if (profile.name == argv[1]) options.profile = &profile;
    }
    if (options.entry == nullptr || options.profile == nullptr) return usage(argv[0]);
    try {
        for (int k = 2; k < argc; ++k) {
            const std::string_view option = argv[k];
            const bool hasValue = k + 1 < argc;
            if (option == "--quiet") {
                options.quiet = true;
            } else if (!hasValue) {
                return usage(argv[0]);
            } else if (option == "--seeds") {
                const std::string value = argv[++k];
                const std::size_t colon = value.find(':');
                if (colon == std::string::npos) return usage(argv[0]);
                options.first = std::stoull(value.substr(0, colon));
                options.last = std::stoull(value.substr(colon + 1));
            } else if (option == "--length") {
                options.length = std::stoul(argv[++k]);
            } else if (option == "--timeout") {
                options.timeout = std::stod(argv[++k]);
            } else if (option == "--jobs") {
                options.jobs = std::max(1, std::stoi(argv[++k]));
            } else if (option == "--replay") {
                options.replay = std::stoull(argv[++k]);
            } else if (option == "--keys") {
                options.keys = unescaped(argv[++k]);
                if (!options.keys) return usage(argv[0]);
            } else if (option == "--files") {
                options.filesSeed = std::stoull(argv[++k]);
            } else {
                return usage(argv[0]);
            }
        }
    } catch (const std::exception&) {
        return usage(argv[0]);
    }
    if (options.replay) return replay(options, scriptFor(options, *options.replay), *options.replay);
    if (options.keys) return replay(options, *options.keys, options.filesSeed);
    return fuzz(options) == 0 ? 0 : 1;
}
