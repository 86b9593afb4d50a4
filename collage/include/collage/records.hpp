// The records of the collage program's files, byte for byte. Reals are
// stored as 6-byte reals, integers as little-endian int16; in memory the
// records hold doubles.
//
//   map record (40 bytes), one per map of a saved collage:
//     0 hg, 2 h, 4 A[1,1], 10 A[1,2], 16 A[2,1], 22 A[2,2], 28 b[1], 34 b[2]
//   name record (256 bytes), the unit of the inventories "Collagen" and
//     "Polygone": byte 0 the length n, bytes 1..n the name (code page 437)
//   Polygon (122 bytes): 0 m, then for k = 1..10 x at 2 + 12(k-1) and y at
//     8 + 12(k-1); all ten vertex slots are always written
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "affine/affine_map.hpp"

namespace collage {

inline constexpr std::size_t kMapRecordSize = 40;
inline constexpr std::size_t kNameRecordSize = 256;
inline constexpr std::size_t kPolygonRecordSize = 122;

inline constexpr int kMaxPolygonVertices = 10;
inline constexpr int kMaxUserMaps = 5;  // the user collage's maps live in slots 1..5

inline constexpr const char* kCollageInventory = "Collagen";
inline constexpr const char* kPolygonInventory = "Polygone";
inline constexpr const char* kCancelFile = "cancel";
inline constexpr const char* kPolygonSuffix = ".pol";

struct MapRecord {
    std::int16_t hg = 0;  // number of maps of the collage (the same in every record)
    std::int16_t h = 0;   // number of this map
    affine::AffineMap map;
};

// The initiator polygon: m vertices in world coordinates; slots above m keep
// whatever they held (zeros after a reset).
struct Polygon {
    std::int16_t m = 0;
    std::array<affine::Vec2, kMaxPolygonVertices> vertices{};
};

// Three points of the three-point construction.
struct PointTriple {
    std::array<affine::Vec2, 3> points{};
};

using MapRecordBytes = std::array<std::uint8_t, kMapRecordSize>;
using NameRecordBytes = std::array<std::uint8_t, kNameRecordSize>;
using PolygonRecordBytes = std::array<std::uint8_t, kPolygonRecordSize>;

// A real that a 6-byte real cannot hold ends the program with the overflow
// report naming fileName.
MapRecordBytes encodeMapRecord(const MapRecord& record, const char* fileName);
MapRecord decodeMapRecord(const MapRecordBytes& bytes);

// Names longer than 255 bytes are cut; unused bytes are written as zeros.
NameRecordBytes encodeNameRecord(std::string_view name);
std::string decodeNameRecord(const NameRecordBytes& bytes);

PolygonRecordBytes encodePolygon(const Polygon& polygon, const char* fileName);
Polygon decodePolygon(const PolygonRecordBytes& bytes);

// The content of a polygon file: exactly one record with m <= 10; empty
// otherwise.
std::optional<Polygon> polygonFromFile(std::span<const std::uint8_t> bytes);

// Whether every real fits a 6-byte real (finite and below about 1.7e38).
bool fitsStoredReals(const affine::AffineMap& map);
bool fitsStoredReals(const Polygon& polygon);

}  // namespace collage
