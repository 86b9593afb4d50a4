/*
 * Converts maps, names and polygons to and from the fixed-size byte records kept on disk. Each
 * encoder and its decoder share the same offsets, so a change to one needs the same change in the
 * other. The fitsStoredReals overloads let a caller find out beforehand whether the numbers have a
 * 6-byte form.
 */
#include "collage/records.hpp"

#include <algorithm>

#include "common/real48.hpp"
#include "common/record_file.hpp"

namespace collage {

// Two 16-bit integers at 0 and 2, then six 6-byte reals from offset 4: a11 at 4, a12 at 10, up to
// b.y at 34, which ends the record at 40 bytes.
MapRecordBytes encodeMapRecord(const MapRecord& record, const char* fileName) {
    MapRecordBytes bytes{};
    common::putInt16(bytes.data(), record.hg);
    common::putInt16(bytes.data() + 2, record.h);
    const affine::AffineMap& map = record.map;
    const double fields[6] = {map.A.a11, map.A.a12, map.A.a21, map.A.a22, map.b.x, map.b.y};
    for (std::size_t i = 0; i < 6; ++i) common::putReal(bytes.data() + 4 + 6 * i, fields[i], fileName);
    return bytes;
}

MapRecord decodeMapRecord(const MapRecordBytes& bytes) {
    MapRecord record;
    record.hg = common::getInt16(bytes.data());
    record.h = common::getInt16(bytes.data() + 2);
    const auto real = [&bytes](std::size_t i) { return common::getReal(bytes.data() + 4 + 6 * i); };
    record.map.A = {real(0), real(1), real(2), real(3)};
    record.map.b = {real(4), real(5)};
    return record;
}

NameRecordBytes encodeNameRecord(std::string_view name) {
    NameRecordBytes bytes{};
    // One byte of the record is taken by the length, so the text gets one less than the record
    // size.
    common::putText(bytes.data(), kNameRecordSize - 1, name);
    return bytes;
}

std::string decodeNameRecord(const NameRecordBytes& bytes) {
    return common::getText(bytes.data(), kNameRecordSize - 1);
}

// Writes every vertex slot, not just the first m, so the record size never varies. Slot k has x at
// 2 + 12k and y six bytes later: for k = 1, 14 and 20.
PolygonRecordBytes encodePolygon(const Polygon& polygon, const char* fileName) {
    PolygonRecordBytes bytes{};
    common::putInt16(bytes.data(), polygon.m);
    for (std::size_t k = 0; k < polygon.vertices.size(); ++k) {
        common::putReal(bytes.data() + 2 + 12 * k, polygon.vertices[k].x, fileName);
        common::putReal(bytes.data() + 8 + 12 * k, polygon.vertices[k].y, fileName);
    }
    return bytes;
}

Polygon decodePolygon(const PolygonRecordBytes& bytes) {
    Polygon polygon;
    polygon.m = common::getInt16(bytes.data());
    for (std::size_t k = 0; k < polygon.vertices.size(); ++k) {
        polygon.vertices[k] = {common::getReal(bytes.data() + 2 + 12 * k), common::getReal(bytes.data() + 8 + 12 * k)};
    }
    return polygon;
}

// The exact size test must come first, because the copy fills a fixed array. A count above the
// limit is refused since it would point past the vertex slots.
std::optional<Polygon> polygonFromFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kPolygonRecordSize) return std::nullopt;
    PolygonRecordBytes record;
    std::copy(bytes.begin(), bytes.end(), record.begin());
    Polygon polygon = decodePolygon(record);
    if (polygon.m > kMaxPolygonVertices) return std::nullopt;
    return polygon;
}

namespace {
bool fitsStoredReals(double value) { return common::tryEncodeReal48(value).has_value(); }
}  // namespace

bool fitsStoredReals(const affine::AffineMap& map) {
    return fitsStoredReals(map.A.a11) && fitsStoredReals(map.A.a12) && fitsStoredReals(map.A.a21) &&
           fitsStoredReals(map.A.a22) && fitsStoredReals(map.b.x) && fitsStoredReals(map.b.y);
}

// Looks at all slots, including those beyond m, because encodePolygon stores them all.
bool fitsStoredReals(const Polygon& polygon) {
    return std::all_of(polygon.vertices.begin(), polygon.vertices.end(),
                       [](const affine::Vec2& v) { return fitsStoredReals(v.x) && fitsStoredReals(v.y); });
}

}  // namespace collage
