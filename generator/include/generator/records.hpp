// The records of the scratch files and their streaming. Every real is stored
// as a 6-byte real; in memory the records hold doubles.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/record_file.hpp"

namespace generator {

struct NodeRecord {  // a point of a polygon
    double x = 0, y = 0;
};

struct SegmentRecord {  // a segment from (x1, y1) to (x2, y2)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct IntervalRecord {  // an interval from first to second
    double first = 0, second = 0;
};

inline constexpr std::size_t kNodeRecordSize = 12;
inline constexpr std::size_t kSegmentRecordSize = 24;
inline constexpr std::size_t kIntervalRecordSize = 12;

inline constexpr const char* kOldIntervalsFile = "oldints";
inline constexpr const char* kNewIntervalsFile = "newints";
inline constexpr const char* kOldNodesFile = "oldnodes";
inline constexpr const char* kNewNodesFile = "newnodes";
inline constexpr const char* kOldSegmentsFile = "oldsegs";
inline constexpr const char* kNewSegmentsFile = "newsegs";

// Write at / read from the file's position (which then advances).
void writeNode(common::RecordFile& file, const NodeRecord& node);
void writeSegment(common::RecordFile& file, const SegmentRecord& segment);
SegmentRecord readSegment(common::RecordFile& file);
void writeInterval(common::RecordFile& file, const IntervalRecord& interval);
IntervalRecord readInterval(common::RecordFile& file);

// Whether every end a stage series writes, up to stage `lastStage`, stays a
// stored real: stage 0 has ends within `ends` and parts of length `lengths`;
// each stage moves an end by at most `reach` times a part's length and makes
// the parts at most `growth` times as long.
bool stageEndsFitTheReals(double ends, double lengths, double reach, double growth, std::int64_t lastStage);

// The disk space one stage through a pair of scratch files takes beyond
// what the two files hold now: every record of `oldFile` becomes `growth`
// records of `newFile`, which is then copied back over `oldFile`, so both end
// at the size of the new stage. Saturates instead of overflowing.
std::uint64_t stageBytesNeeded(const char* oldFile, const char* newFile, std::size_t recordSize, std::uint64_t growth);

// One stage through a pair of scratch files: `oldFile` opened, `newFile`
// created, body(old, new) run, both closed, then `newFile` copied back into
// a recreated `oldFile`. (A template, so that the per-record loop of the
// body is compiled into its caller.)
template <class Body>
void runFileStage(const char* oldFile, const char* newFile, std::size_t recordSize, const Body& body) {
    {
        common::RecordFile oldRecords(oldFile, recordSize);
        oldRecords.openExisting();
        common::RecordFile newRecords(newFile, recordSize);
        newRecords.create();
        body(oldRecords, newRecords);
        newRecords.close();
        oldRecords.close();
    }
    common::copyRecordFile(newFile, oldFile, recordSize);
}

}  // namespace generator
