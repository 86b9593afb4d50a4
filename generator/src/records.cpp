#include "generator/records.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "common/fatal_error.hpp"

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
    // Opening both through RecordFile gives the usual reports for a missing
    // source or a target that cannot be created; the bytes are then copied
    // by the system in one go.
    {
        common::RecordFile source(from, recordSize);
        source.openExisting();
        common::RecordFile target(to, recordSize);
        target.create();
    }
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) common::reportIoError("Schreiben", to, error.value());
}

}  // namespace generator
