#include "generator/records.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace generator {

namespace {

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

NodeRecord readNode(common::RecordFile& file) {
    const auto v = readReals<2>(file);
    return {v[0], v[1]};
}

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

void copyRecordFile(const char* from, const char* to, std::size_t recordSize) {
    common::RecordFile target(to, recordSize);
    target.create();
    common::RecordFile source(from, recordSize);
    source.openExisting();
    std::vector<std::uint8_t> record(recordSize);
    const std::int64_t count = source.size();
    for (std::int64_t i = 0; i < count; ++i) {
        source.read(record.data());
        target.write(record.data());
    }
    source.close();
    target.close();
}

}  // namespace generator
