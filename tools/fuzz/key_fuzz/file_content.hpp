// Pieces of the programs' files for the key fuzzer: little-endian fields,
// odd values, name records, whole files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "key_fuzz/profile.hpp"

namespace key_fuzz {

// A 6-byte real (all bytes 0xff when the value has no such form), and a
// 16-bit integer.
void putReal(std::vector<std::uint8_t>& bytes, double value);
void putInt16(std::vector<std::uint8_t>& bytes, std::int16_t value);

// Reals a stored window or map may hold: ordinary ones, equal bounds, huge
// and tiny ones, and the largest the format has.
double oddReal(Random& random);
// Integers a stored count or number may hold, the ends of the type among them.
std::int16_t oddInt(Random& random);
std::vector<std::uint8_t> randomBytes(Random& random, std::size_t size);

// Names worth typing at a name prompt or storing in an inventory: the
// programs' own file names, "." and "..", a path, an empty name, names of
// the longest lengths.
const std::vector<std::string>& oddNames();
// A name record of an inventory: length byte (now and then beyond the
// text) and `capacity` bytes of text.
void putName(std::vector<std::uint8_t>& bytes, Random& random, std::size_t capacity);

// The stage file "screen0" of the stage engine: 1..50 pixel records
// (x, y, colour), mostly on the screen.
std::vector<std::uint8_t> stageFileRecords(Random& random);
// 1..8 reals.
std::vector<std::uint8_t> someReals(Random& random);

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace key_fuzz
