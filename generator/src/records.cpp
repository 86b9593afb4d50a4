/*
 * Converts nodes, segments and intervals to and from file records of six-byte reals, and estimates
 * before a stage whether its files and numbers will fit.
 */
#include "generator/records.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/fatal_error.hpp"
#include "common/real48.hpp"

namespace generator {

namespace {

// The write call passes no length, so the file must have been opened with a record size of 6 * N
// bytes, which is 24 for a segment.
template <std::size_t N>
void writeReals(common::RecordFile& file, const std::array<double, N>& values) {
    std::array<std::uint8_t, N * 6> bytes{};
    for (std::size_t i = 0; i < N; ++i) common::putReal(bytes.data() + 6 * i, values[i], file.name().c_str());
    file.write(bytes.data());
}

template <std::size_t N>
std::array<double, N> readReals(common::RecordFile& file) {
    std::array<std::uint8_t, N * 6> bytes{};
    file.read(bytes.data());
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = common::getReal(bytes.data() + 6 * i);
    return values;
}

}  // namespace

void writeNode(common::RecordFile& file, const NodeRecord& node) { writeReals<2>(file, {node.x, node.y}); }

void writeSegment(common::RecordFile& file, const SegmentRecord& segment) {
    writeReals<4>(file, {segment.x1, segment.y1, segment.x2, segment.y2});
}

SegmentRecord readSegment(common::RecordFile& file) {
    const auto v = readReals<4>(file);
    return {v[0], v[1], v[2], v[3]};
}

void writeInterval(common::RecordFile& file, const IntervalRecord& interval) {
    writeReals<2>(file, {interval.first, interval.second});
}

IntervalRecord readInterval(common::RecordFile& file) {
    const auto v = readReals<2>(file);
    return {v[0], v[1]};
}

namespace {

std::uint64_t saturatingTimes(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::uint64_t>::max() : product;
}

}  // namespace

// Asks for room for two files of the next stage's size, less what the present files already hold.
// With 10 records of 24 bytes, growth 4 and no new file yet, that is 2 * 960 - 240 = 1680 bytes.
// Products stop at the maximum instead of wrapping round to a small number that would seem to fit.
std::uint64_t stageBytesNeeded(const char* oldFile, const char* newFile, std::size_t recordSize, std::uint64_t growth) {
    const std::uint64_t oldBytes = common::regularFileBytes(oldFile);
    const std::uint64_t next =
        saturatingTimes(saturatingTimes(oldBytes / std::max<std::size_t>(recordSize, 1), growth), recordSize);
    const std::uint64_t both = saturatingTimes(next, 2);
    const std::uint64_t held = oldBytes + common::regularFileBytes(newFile);  // overwritten in place
    return both > held ? both - held : 0;
}

// Follows a bound on the coordinates: each stage adds reach times the current length, then the
// length is multiplied by growth. Starting from 1 and 1 with reach 1 and growth 2, the bound runs
// 2, 4, 8. The encoded word is discarded; only whether the encoding succeeds matters.
bool stageEndsFitTheReals(double ends, double lengths, double reach, double growth, std::int64_t lastStage) {
    std::uint64_t word = 0;
    for (std::int64_t k = 0; k <= lastStage; ++k) {
        ends += reach * lengths;
        lengths *= growth;
        if (!std::isfinite(ends) || !common::encodeReal48Word(ends, word)) return false;
        if (lengths == 0) return true;  // every further stage stays where it is
    }
    return true;
}

}  // namespace generator
