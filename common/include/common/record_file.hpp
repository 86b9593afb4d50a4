// Typed record files: fixed-size records back to back, no header. Records
// are numbered from 0. Streaming is buffered; every failing operation ends
// the program through reportIoError. A record file must be a regular file:
// a name that leads to a device, a pipe or a socket (a symbolic link to
// /dev/null, a FIFO) is refused when it is opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace common {

class RecordFile {
public:
    RecordFile(std::string name, std::size_t recordSize);
    ~RecordFile();  // closes (flushing) if still open; errors there go unreported, call close()
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Create the file or empty it, open it for reading and writing, position
    // 0; size() counts only the new records. An existing file is overwritten
    // in place and cut to what was written when it is closed: truncating a
    // file to zero and writing it again makes some file systems flush it on
    // every close, and many files (the stage file above all) are rewritten
    // over and over.
    void create();
    void openExisting();  // open for reading and writing, position 0; error if missing
                          // (a file without write permission is opened for reading)
    void close();

    void read(void* record);         // the record at the position; error past the end
    void write(const void* record);  // at the position (overwrites or appends)
    void seek(std::int64_t record);  // position to record i, 0 <= i <= size()
    std::int64_t size();             // number of records
    std::int64_t position() const;
    bool atEnd();  // position == size

    // Bulk forms for streaming many records: write `count` records stored
    // back to back; read up to `maxCount` records and return how many were
    // read (0 at the end of the file, which is not an error here).
    void writeRecords(const void* records, std::size_t count);
    std::size_t readRecords(void* records, std::size_t maxCount);

    const std::string& name() const { return name_; }
    std::size_t recordSize() const { return recordSize_; }

private:
    void requireOpen(const char* operation) const;
    void startWriting();  // buffer set up for writes at the position (flushes a full one)
    void flushWrites();
    bool writeAll(const std::uint8_t* bytes, std::size_t count, int& error);  // at bufferStart_; false: error set
    void writeThrough(const std::uint8_t* bytes, std::size_t count);          // writeAll; a failure ends the program
    std::size_t readThrough(std::uint8_t* to, std::size_t records);           // at the position; records read
    void stopWriting();
    void fillReadBuffer();  // read ahead from the position
    std::size_t bufferRecords() const { return bufferUsed_ / recordSize_; }
    // Opens with `flags`, refusing anything but a regular file; its size in bytes.
    std::int64_t openChecked(int flags, const char* operation);
    void resetState(std::int64_t records);

    std::string name_;
    std::size_t recordSize_;
    int fd_ = -1;
    std::int64_t position_ = 0;     // in records
    std::int64_t fileRecords_ = 0;  // records on disk plus pending writes
    // From a pool of buffers that outlives the files: a stage opens several
    // files, and a fresh megabyte for each would cost more than a small
    // stage itself. Its contents are never read before they are written.
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t bufferBytes_ = 0;   // whole records
    std::size_t bufferUsed_ = 0;    // bytes of pending writes, or of read-ahead data
    std::int64_t bufferStart_ = 0;  // record number of buffer_[0]
    enum class Mode { idle, writing, reading } mode_ = Mode::idle;
    bool cutOnClose_ = false;      // create() of an existing file: cut it at close
    std::int64_t writtenEnd_ = 0;  // bytes: the end of what has reached the file since create()
};

// Recreates `to` (in place, as create() does) and copies every record of
// `from` into it, byte for byte, in chunks of a megabyte. Through the record
// files, so every failure ends the program with its own reason (a full disk
// as such, where a system copy would report a short copy as a hardware
// fault); the window is looked after once a chunk, as the copy draws nothing.
void copyRecordFile(const char* from, const char* to, std::size_t recordSize);

// Field helpers for record layouts: little-endian int16, Real48.
inline void putInt16(std::uint8_t* at, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    at[0] = static_cast<std::uint8_t>(bits);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
}
inline std::int16_t getInt16(const std::uint8_t* at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}
// A value that cannot be stored ends the program with the overflow report
// (fatal_error.hpp) naming the file.
void putReal(std::uint8_t* at, double value, const char* fileName);
double getReal(const std::uint8_t* at);
// A text field of capacity N: a length byte and N bytes, the unused ones
// written as zeros; texts longer than N are cut. getText trusts no length
// byte beyond N.
void putText(std::uint8_t* at, std::size_t capacity, std::string_view text);
std::string getText(const std::uint8_t* at, std::size_t capacity);

// The room a computation must leave free on the disk of the current
// directory, besides the files it is about to write, so that the user's
// other work and the next save still fit: 2 % of the file system, at least
// 1 MiB and at most 64 MiB, and never more than a quarter of the file
// system (a disk of a few MiB keeps three quarters for the stages; without
// that cap a disk below 1 MiB would refuse every stage).
inline constexpr std::uint64_t kFreeSpaceMarginMinBytes = std::uint64_t{1} << 20;
inline constexpr std::uint64_t kFreeSpaceMarginMaxBytes = std::uint64_t{64} << 20;
// That margin for a file system of `totalBytes`.
std::uint64_t freeSpaceMarginFor(std::uint64_t totalBytes);
// What must be free on the disk of the current directory to write `bytes`
// more: `bytes` and the margin of that disk (saturating), for the message
// that refuses a computation.
std::uint64_t freeSpaceNeededFor(std::uint64_t bytes);
// True when the file system of the current directory has room for `bytes`
// more plus the margin above (the room an unprivileged user may fill, from
// statvfs). A file system that cannot tell (statvfs fails) counts as having
// room: the writes themselves then report any failure.
bool enoughFreeSpaceFor(std::uint64_t bytes);
// Empty when the next stage's `bytes` fit (enoughFreeSpaceFor); otherwise
// why it is not computed, in code page 437: "Zu wenig Platz auf dem
// Datenträger für die nächste Stufe (88 kB nötig)", what must be free
// rounded up, in kB below 1 MB.
std::string nextStageRoomRefusal(std::uint64_t bytes);
// The size of a regular file in the current directory, 0 for a missing file
// or anything else (what a stage overwrites, for the room it needs).
std::uint64_t regularFileBytes(const char* name);

}  // namespace common
