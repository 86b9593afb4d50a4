// Shared helpers of the collage tests: whole runs of the program from a key
// script, files placed in the run's directory beforehand, and the bytes of
// the records the program keeps.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "collage/collage_program.hpp"
#include "collage/records.hpp"
#include "testing/session.hpp"
#include "testing/temporary_directory.hpp"

namespace collage_test {

using fractal_testing::Session;
using Bytes = std::vector<std::uint8_t>;

inline Session runCollage(std::string_view keys, const std::filesystem::path& directory = {}) {
    fractal_testing::SessionOptions options;
    options.directory = directory;
    return fractal_testing::runSession(collage::runCollageProgram, keys, options);
}

// A fresh directory for a run that starts with files in it; removed with
// the object.
class Fixture {
public:
    const std::filesystem::path& path() const { return directory_.path(); }
    void write(const std::string& name, const Bytes& bytes) const {
        fractal_testing::writeBytes(directory_ / name, bytes);
    }
    Session run(std::string_view keys) const { return runCollage(keys, path()); }

private:
    fractal_testing::TemporaryDirectory directory_{"collage-test"};
};

// Hand-made records, written out byte by byte (not through the program's
// encoders). Reals: the 6-byte forms of the few values the tests use.
inline Bytes real48(double value) {
    if (value == 0.0) return {0, 0, 0, 0, 0, 0};
    if (value == 1.0) return {0x81, 0, 0, 0, 0, 0};
    if (value == -1.0) return {0x81, 0, 0, 0, 0, 0x80};
    if (value == 0.5) return {0x80, 0, 0, 0, 0, 0};
    if (value == -0.5) return {0x80, 0, 0, 0, 0, 0x80};
    if (value == 0.25) return {0x7F, 0, 0, 0, 0, 0};
    if (value == 0.75) return {0x80, 0, 0, 0, 0, 0x40};
    if (value == 2.0) return {0x82, 0, 0, 0, 0, 0};
    throw std::invalid_argument("no hand-made 6-byte form for this value");
}

inline void append(Bytes& to, const Bytes& bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) append(all, part);
    return all;
}

inline Bytes int16(int value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)};
}

// Map record: hg, h, A[1,1], A[1,2], A[2,1], A[2,2], b[1], b[2].
inline Bytes mapRecord(int hg, int h, double a11, double a12, double a21, double a22, double b1, double b2) {
    Bytes bytes = int16(hg);
    append(bytes, int16(h));
    for (const double v : {a11, a12, a21, a22, b1, b2}) append(bytes, real48(v));
    return bytes;
}

// Name record: length, the name, zeros to 256 bytes.
inline Bytes nameRecord(std::string_view name) {
    Bytes bytes(256, 0);
    bytes[0] = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), bytes.begin() + 1);
    return bytes;
}

inline Bytes inventory(std::initializer_list<std::string_view> names) {
    Bytes bytes;
    for (const auto name : names) append(bytes, nameRecord(name));
    return bytes;
}

// Polygon record: m, then ten (x, y) slots; vertices beyond the list zero.
inline Bytes polygonRecord(int m, std::initializer_list<std::pair<double, double>> vertices) {
    Bytes bytes = int16(m);
    int written = 0;
    for (const auto& [x, y] : vertices) {
        append(bytes, real48(x));
        append(bytes, real48(y));
        ++written;
    }
    for (; written < 10; ++written) append(bytes, Bytes(12, 0));
    return bytes;
}

// Keys that reach the processing menu of the user collage.
// The triangle (0,0), (1,0), (0,1) as a polygon record.
inline const Bytes kTriangle = polygonRecord(3, {{0, 0}, {1, 0}, {0, 1}});

// One polygon vertex typed and accepted on the point choice.
inline std::string vertex(std::string_view x, std::string_view y) {
    return std::string(x) + "\r" + std::string(y) + "\rj";
}

inline constexpr std::string_view kUserMenu = "5\r";

}  // namespace collage_test
