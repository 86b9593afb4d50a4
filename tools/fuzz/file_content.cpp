/*
 * Makes the contents of data files for the fuzzer, mixing plausible values with extreme ones. The
 * put functions append one field to a byte vector, the odd functions choose the values, and the
 * record functions combine both into whole files, which writeFile stores. The random choices are
 * drawn from the caller's generator, so adding, dropping or reordering a draw changes what later
 * calls produce for the same seed.
 */
#include "key_fuzz/file_content.hpp"

#include <fstream>
#include <optional>

#include "common/real48.hpp"

namespace key_fuzz {

// A value that has no Real48 form becomes six 0xff bytes, so the field keeps its width and later
// fields stay in place.
void putReal(std::vector<std::uint8_t>& bytes, double value) {
    const std::optional<common::Real48> real = common::tryEncodeReal48(value);
    for (int k = 0; k < 6; ++k) bytes.push_back(real ? real->bytes[static_cast<std::size_t>(k)] : 0xff);
}

// Low byte first: -2 is stored as fe ff.
void putInt16(std::vector<std::uint8_t>& bytes, std::int16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

double oddReal(Random& random) {
    static const std::vector<double> values = {0,    1,     -1,     2.4,   -2.4,  0.5,    1.5,
                                               -1.5, 1e-30, -1e-30, 1e30,  -1e30, 1.7e38, -1.7e38,
                                               3.2,  2.0,   100.0,  1e-38, 0.25,  -0.3,   7.0};
    if (chance(random, 20)) {
        // With 0 to 2000 drawn, the result runs from -4 to 4 in steps of 0.004: 0 gives -4, 1250
        // gives 1.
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
    // Each byte uses up one draw and keeps only its low eight bits.
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The longest name has 255 characters, the most a single length byte can state.
const std::vector<std::string>& oddNames() {
    static const std::vector<std::string> names = {"a",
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
    return names;
}

// Writes a length byte and then exactly `capacity` bytes, padding a short name with zeros and
// cutting a long one. The length is not cut along with it: a name of 255 characters in a field of
// 8 still states 255.
void putName(std::vector<std::uint8_t>& bytes, Random& random, std::size_t capacity) {
    std::string name = pick(random, oddNames());
    std::size_t length = name.size();
    if (chance(random, 15)) length = below(random, 256);  // a length beyond the text
    bytes.push_back(static_cast<std::uint8_t>(length));
    for (std::size_t k = 0; k < capacity; ++k)
        bytes.push_back(k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0);
}

// In both record loops the bound is drawn anew before every record, so
// short files are more common than long ones.
std::vector<std::uint8_t> stageFileRecords(Random& random) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t r = 0; r < 1 + below(random, 50); ++r) {
        // A record is three 16-bit numbers, six bytes. The first two mostly lie within a 640x480
        // screen, and at least one record is written because the bound is never below 1.
        putInt16(bytes, chance(random, 80) ? static_cast<std::int16_t>(below(random, 640)) : oddInt(random));
        putInt16(bytes, chance(random, 80) ? static_cast<std::int16_t>(below(random, 480)) : oddInt(random));
        putInt16(bytes, oddInt(random));
    }
    return bytes;
}

// Gives one to eight reals, so 6 to 48 bytes.
std::vector<std::uint8_t> someReals(Random& random) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t r = 0; r < 1 + below(random, 8); ++r) putReal(bytes, oddReal(random));
    return bytes;
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode keeps the bytes as they are, and an existing file is replaced.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace key_fuzz
