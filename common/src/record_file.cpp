// Record files on a POSIX descriptor with one large buffer that serves
// either pending writes or read-ahead, never both at once.
#include "common/record_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "common/fatal_error.hpp"
#include "common/real48.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/file_store.hpp"

namespace common {

namespace {

// Size of the pooled buffers; a longer record gets a buffer of its own in resetState.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

// One record: short records (the usual 6 to 16 bytes) as two overlapping
// fixed-size moves instead of a library call.
inline void copyRecord(std::uint8_t* to, const std::uint8_t* from, std::size_t size) {
    // Two 8-byte moves cover 8 to 16 bytes, as the second ends at the record's last byte.
    if (size >= 8 && size <= 16) {
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + size - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4 && size < 8) {
        // For 6 bytes, head holds bytes 0..3 and tail bytes 2..5; bytes 2 and 3 are stored twice
        // with the same value.
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + size - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + size - 4, &tail, 4);
    } else {
        std::memcpy(to, from, size);
    }
}

// Buffers of kBufferBytes, kept for the next file. Never freed: they are
// few (one for every file open at once), and files may close at exit.
class BufferPool {
public:
    // Hands out the buffer given back last, or a new one. The allocation happens outside the lock,
    // so other threads do not wait for it.
    std::unique_ptr<std::uint8_t[]> take() {
        {
            const std::lock_guard<std::mutex> guard(mutex_);
            if (!free_.empty()) {
                std::unique_ptr<std::uint8_t[]> buffer = std::move(free_.back());
                free_.pop_back();
                return buffer;
            }
        }
        return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[kBufferBytes]);  // not zeroed
    }
    // Takes a buffer back; null is ignored. When kMaxFree buffers are already waiting, this one is
    // released on return.
    void give(std::unique_ptr<std::uint8_t[]> buffer) {
        if (!buffer) return;
        const std::lock_guard<std::mutex> guard(mutex_);
        if (free_.size() < kMaxFree) free_.push_back(std::move(buffer));
    }

private:
    static constexpr std::size_t kMaxFree = 8;
    std::mutex mutex_;
    std::vector<std::unique_ptr<std::uint8_t[]>> free_;
};

// The pool itself is never destroyed, so a static RecordFile can still give its buffer back during
// exit, whatever the order of destructors.
BufferPool& bufferPool() {
    static BufferPool* const pool = new BufferPool;
    return *pool;
}

}  // namespace

// A record size of 0 becomes 1, because the size serves as a divisor.
RecordFile::RecordFile(std::string name, std::size_t recordSize)
    : name_(std::move(name)), recordSize_(std::max<std::size_t>(recordSize, 1)) {}

RecordFile::~RecordFile() {
    if (fd_ >= 0) {
        // Best effort only: a destructor must not end the program.
        int ignored = 0;
        // Calls writeAll directly, since flushWrites would report an error.
        if (mode_ == Mode::writing) writeAll(buffer_.get(), bufferUsed_, ignored);
        if (cutOnClose_) ignored = ::ftruncate(fd_, static_cast<off_t>(writtenEnd_));
        ::close(fd_);
    }
    // The pool takes only buffers of kBufferBytes; one made for a longer record is freed with the
    // object.
    if (recordSize_ <= kBufferBytes) bufferPool().give(std::move(buffer_));
}

// Puts a freshly opened file at record 0 with nothing buffered. A buffer from an earlier open is
// kept, as the record size is fixed for the object's life.
void RecordFile::resetState(std::int64_t records) {
    cutOnClose_ = false;
    writtenEnd_ = 0;
    position_ = 0;
    fileRecords_ = records;
    bufferUsed_ = 0;
    bufferStart_ = 0;
    mode_ = Mode::idle;
    if (!buffer_) {
        if (recordSize_ <= kBufferBytes) {
            buffer_ = bufferPool().take();
            // Rounded down to whole records so that none straddles two fills: 6-byte records use
            // 1048572 of the 1048576 bytes, 174762 records.
            bufferBytes_ = kBufferBytes / recordSize_ * recordSize_;
        } else {
            buffer_ = std::unique_ptr<std::uint8_t[]>(new std::uint8_t[recordSize_]);
            bufferBytes_ = recordSize_;
        }
    }
}

// Sets fd_ and returns the file's size in bytes. The callers go on without checking, so they
// depend on reportIoError not returning after a failed open.
std::int64_t RecordFile::openChecked(int flags, const char* operation) {
    int error = 0;
    std::uint64_t size = 0;
    // Never written through a symbolic link: a new file takes a link's
    // place, an existing one behind a link is only read.
    fd_ = platform::openRegularFile(name_, flags | O_NOFOLLOW, error, &size);
    // O_NOFOLLOW makes open fail with ELOOP on a symbolic link. When creating, the link itself is
    // removed, not its target, and the open is tried once more.
    if (fd_ < 0 && error == ELOOP && (flags & O_CREAT) != 0 && ::unlink(name_.c_str()) == 0)
        fd_ = platform::openRegularFile(name_, flags | O_NOFOLLOW, error, &size);
    // An existing file that may not be written is still opened for reading; a write to it fails
    // later, in pwrite.
    if (fd_ < 0 && (error == EACCES || error == EROFS || error == ELOOP) && (flags & O_CREAT) == 0)
        fd_ = platform::openRegularFile(name_, O_RDONLY, error, &size);
    if (fd_ < 0) reportIoError(operation, name_, error);
    return static_cast<std::int64_t>(size);
}

// Old content is not truncated on opening but overwritten in place; what remains of it beyond
// writtenEnd_ is cut off on closing. Until then fileRecords_ starts at 0 and hides it from reads.
void RecordFile::create() {
    if (fd_ >= 0) close();
    const std::int64_t bytes = openChecked(O_RDWR | O_CREAT, "Anlegen");
    resetState(0);
    cutOnClose_ = bytes > 0;
}

void RecordFile::openExisting() {
    if (fd_ >= 0) close();
    const std::int64_t bytes = openChecked(O_RDWR, "Öffnen");
    // The division drops an incomplete record at the end: 20 bytes of 6-byte records count as 3.
    resetState(bytes / static_cast<std::int64_t>(recordSize_));
}

// Unlike the destructor, this reports failures, so a caller who must know that the data was
// written has to call it. On a closed file it does nothing.
void RecordFile::close() {
    if (fd_ < 0) return;
    // Must precede the cut, because pending records raise writtenEnd_ only when they are written.
    flushWrites();
    if (cutOnClose_) {
        // Cleared first, so that the destructor does not try the cut again if the report leaves
        // this method by an exception.
        cutOnClose_ = false;
        if (::ftruncate(fd_, static_cast<off_t>(writtenEnd_)) != 0) reportIoError("Schreiben", name_, errno);
    }
    const int fd = fd_;
    // Forgotten before the call: after a failing ::close the descriptor must not be closed a
    // second time by the destructor.
    fd_ = -1;
    mode_ = Mode::idle;
    bufferUsed_ = 0;
    if (::close(fd) != 0) reportIoError("Schließen", name_, errno);
}

void RecordFile::requireOpen(const char* operation) const {
    if (fd_ < 0) reportIoError(operation, name_, EBADF);
}

// Writes count bytes at the file offset of record bufferStart_, independent of any descriptor
// position. An error is handed back instead of reported, which lets the destructor use this too.
bool RecordFile::writeAll(const std::uint8_t* bytes, std::size_t count, int& error) {
    const auto offset = static_cast<off_t>(bufferStart_) * static_cast<off_t>(recordSize_);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(fd_, bytes + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes is treated as a full disk; going on would loop forever.
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);  // a short write is continued
    }
    // Counts in bytes, unlike position_ and bufferStart_, which count records. It includes what
    // was written before a failure.
    writtenEnd_ = std::max<std::int64_t>(writtenEnd_, offset + static_cast<off_t>(done));
    return done == count;
}

void RecordFile::writeThrough(const std::uint8_t* bytes, std::size_t count) {
    int error = 0;
    if (writeAll(bytes, count, error)) return;
    // Pending data is dropped before the report, so the destructor does not try to write it once
    // more.
    bufferUsed_ = 0;
    mode_ = Mode::idle;
    // What was written goes: a file cut short by a full disk would keep the
    // disk full (and hold a stage nobody can use).
    if (::ftruncate(fd_, 0) == 0) {
        // The file is empty now, which leaves nothing to cut on closing.
        writtenEnd_ = 0;
        cutOnClose_ = false;
    }
    reportIoError("Schreiben", name_, error);
}

// Writes the pending records but stays in writing mode, so collecting can go on; stopWriting is
// the way to leave it.
void RecordFile::flushWrites() {
    if (mode_ != Mode::writing || bufferUsed_ == 0) return;
    writeThrough(buffer_.get(), bufferUsed_);
    bufferStart_ += static_cast<std::int64_t>(bufferRecords());
    bufferUsed_ = 0;
}

void RecordFile::stopWriting() {
    if (mode_ != Mode::writing) return;
    flushWrites();
    mode_ = Mode::idle;
}

// Makes the buffer ready for records from position_ on, either by emptying a full one or by
// changing over from reading or idle.
void RecordFile::startWriting() {
    if (mode_ == Mode::writing) {
        flushWrites();  // the buffer is full; it restarts at the position
        return;
    }
    mode_ = Mode::writing;  // read-ahead data is dropped
    bufferStart_ = position_;
    bufferUsed_ = 0;
}

void RecordFile::write(const void* record) {
    requireOpen("Schreiben");
    // Going through startWriting on a change of mode keeps a record from being put behind
    // read-ahead data.
    if (mode_ != Mode::writing || bufferUsed_ == bufferBytes_) startWriting();
    copyRecord(buffer_.get() + bufferUsed_, static_cast<const std::uint8_t*>(record), recordSize_);
    bufferUsed_ += recordSize_;
    ++position_;
    // Counts records still in the buffer as well, so size(), atEnd() and seek() see them at once.
    // Overwriting earlier records leaves the count alone.
    if (position_ > fileRecords_) fileRecords_ = position_;
}

void RecordFile::writeRecords(const void* records, std::size_t count) {
    requireOpen("Schreiben");
    const auto* from = static_cast<const std::uint8_t*>(records);
    if (count * recordSize_ >= bufferBytes_) {
        // A batch at least as large as the buffer goes straight to the file.
        stopWriting();
        mode_ = Mode::writing;
        bufferStart_ = position_;
        writeThrough(from, count * recordSize_);
        position_ += static_cast<std::int64_t>(count);
        bufferStart_ = position_;
        if (position_ > fileRecords_) fileRecords_ = position_;
        return;
    }
    while (count > 0) {
        if (mode_ != Mode::writing || bufferUsed_ == bufferBytes_) startWriting();
        // At least one record fits here, because a full buffer was emptied just above; the loop
        // therefore always advances.
        const std::size_t room = (bufferBytes_ - bufferUsed_) / recordSize_;
        const std::size_t chunk = std::min(room, count);
        std::memcpy(buffer_.get() + bufferUsed_, from, chunk * recordSize_);
        bufferUsed_ += chunk * recordSize_;
        from += chunk * recordSize_;
        count -= chunk;
        position_ += static_cast<std::int64_t>(chunk);
    }
    if (position_ > fileRecords_) fileRecords_ = position_;
}

// Reads from position_ without moving it or touching the buffer's state; the callers do both.
// Returns the number of whole records, which may be less than asked for.
std::size_t RecordFile::readThrough(std::uint8_t* to, std::size_t records) {
    const std::size_t wantedBytes = records * recordSize_;
    const auto offset = static_cast<off_t>(position_) * static_cast<off_t>(recordSize_);
    std::size_t got = 0;
    while (got < wantedBytes) {
        const ssize_t n = ::pread(fd_, to + got, wantedBytes - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) reportIoError("Lesen", name_, errno);
        if (n == 0) break;  // the file got shorter than it was
        got += static_cast<std::size_t>(n);
    }
    // Not even one record came. The known length is corrected before the report, so that atEnd()
    // and size() agree with the shorter file afterwards.
    if (got < recordSize_) {
        fileRecords_ = position_;
        reportReadPastEnd(name_);
    }
    return got / recordSize_;
}

void RecordFile::fillReadBuffer() {
    // Read-ahead stops at the known end: with 10 records left, 10 are asked for, not a full
    // buffer.
    const std::int64_t wanted =
        std::min<std::int64_t>(static_cast<std::int64_t>(bufferBytes_ / recordSize_), fileRecords_ - position_);
    // Idle while the read runs: if it fails, the half-filled buffer is not taken for valid
    // read-ahead.
    mode_ = Mode::idle;
    bufferUsed_ = 0;
    const std::size_t got = readThrough(buffer_.get(), static_cast<std::size_t>(wanted));
    mode_ = Mode::reading;
    bufferStart_ = position_;
    bufferUsed_ = got * recordSize_;
}

void RecordFile::read(void* record) {
    // The common case first: the record is in the read-ahead.
    if (mode_ != Mode::reading || position_ < bufferStart_ ||
        static_cast<std::size_t>(position_ - bufferStart_) * recordSize_ >= bufferUsed_) {
        // These checks can wait until the buffer misses, since close() leaves reading mode and so
        // sends the next read here.
        requireOpen("Lesen");
        // Pending writes go to the file first, because the buffer is about to be refilled and the
        // record wanted may be among them.
        stopWriting();
        if (position_ >= fileRecords_) reportReadPastEnd(name_);
        fillReadBuffer();
    }
    copyRecord(static_cast<std::uint8_t*>(record),
               buffer_.get() + static_cast<std::size_t>(position_ - bufferStart_) * recordSize_, recordSize_);
    ++position_;
}

// Returns fewer records than asked for at the end of the file, and 0 once there, whereas read()
// reports that as an error.
std::size_t RecordFile::readRecords(void* records, std::size_t maxCount) {
    requireOpen("Lesen");
    stopWriting();
    auto* to = static_cast<std::uint8_t*>(records);
    std::size_t total = 0;
    while (total < maxCount && position_ < fileRecords_) {
        const bool buffered = mode_ == Mode::reading && position_ >= bufferStart_ &&
                              position_ < bufferStart_ + static_cast<std::int64_t>(bufferRecords());
        const std::size_t wanted =
            std::min<std::size_t>(maxCount - total, static_cast<std::size_t>(fileRecords_ - position_));
        if (!buffered && wanted * recordSize_ >= bufferBytes_) {
            // A request at least as large as the buffer is read straight into place.
            const std::size_t got = readThrough(to, wanted);
            to += got * recordSize_;
            total += got;
            position_ += static_cast<std::int64_t>(got);
            continue;
        }
        if (!buffered) fillReadBuffer();
        const auto index = static_cast<std::size_t>(position_ - bufferStart_);
        // Takes what the buffer still holds from index on, at most what is missing; the loop
        // refills for the rest.
        const std::size_t chunk = std::min(bufferRecords() - index, maxCount - total);
        std::memcpy(to, buffer_.get() + index * recordSize_, chunk * recordSize_);
        to += chunk * recordSize_;
        total += chunk;
        position_ += static_cast<std::int64_t>(chunk);
    }
    return total;
}

// Accepts the position just behind the last record, where writing appends, but nothing beyond it,
// so no gap can arise.
void RecordFile::seek(std::int64_t record) {
    requireOpen("Positionieren");
    if (record < 0 || record > fileRecords_) reportIoError("Positionieren", name_, EINVAL);
    // Pending records must be contiguous from bufferStart_, so a jump writes them out first.
    // Read-ahead is kept, as reads check whether position_ lies within it.
    if (mode_ == Mode::writing && record != position_) stopWriting();
    position_ = record;
}

std::int64_t RecordFile::size() {
    requireOpen("Ermitteln der Größe");
    return fileRecords_;
}

std::int64_t RecordFile::position() const { return position_; }

bool RecordFile::atEnd() {
    requireOpen("Lesen");
    return position_ >= fileRecords_;
}

void copyRecordFile(const char* from, const char* to, std::size_t recordSize) {
    // Whole records of up to a megabyte, read and written past the files'
    // buffers; the chunk is kept for the next copy.
    const std::size_t size = std::max<std::size_t>(recordSize, 1);
    const std::size_t chunkRecords = std::max<std::size_t>(kBufferBytes / size, 1);
    static std::size_t chunkBytes = 0;
    static std::unique_ptr<std::uint8_t[]> chunk;
    // Grows only when a copy needs a larger chunk than the ones before.
    if (chunkBytes < chunkRecords * size) {
        chunkBytes = chunkRecords * size;
        chunk.reset(new std::uint8_t[chunkBytes]);
    }
    RecordFile source(from, size);
    source.openExisting();
    RecordFile target(to, size);
    target.create();
    for (std::size_t got; (got = source.readRecords(chunk.get(), chunkRecords)) > 0;) {
        target.writeRecords(chunk.get(), got);
        platform::refreshScreen();
    }
    // Closed explicitly so that a failed write or cut is reported; the destructor would swallow
    // it.
    target.close();
    source.close();
}

void putReal(std::uint8_t* at, double value, const char* fileName) {
    std::uint64_t word = 0;
    if (!encodeReal48Word(value, word)) reportRealOverflow(fileName ? fileName : "");
    // Lowest byte first on any machine, which puts the exponent in byte 0 and the sign in the top
    // bit of byte 5. 1.0 becomes 0x81 and five zero bytes.
    for (std::size_t i = 0; i < 6; ++i) at[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

double getReal(const std::uint8_t* at) {
    Real48 stored;
    std::memcpy(stored.bytes.data(), at, stored.bytes.size());
    return decodeReal48(stored);
}

// Needs capacity + 1 bytes at the target: the length, the text, then zeros. "abc" with capacity 10
// gives 3, the letters and 7 zeros. Longer text is cut, at 255 at the latest, the most a length
// byte can hold.
void putText(std::uint8_t* at, std::size_t capacity, std::string_view text) {
    const std::size_t length = std::min({text.size(), capacity, std::size_t{255}});
    at[0] = static_cast<std::uint8_t>(length);
    std::memcpy(at + 1, text.data(), length);
    std::memset(at + 1 + length, 0, capacity - length);
}

std::string getText(const std::uint8_t* at, std::size_t capacity) {
    // The length byte comes from the file, so it is limited to the field; a larger one would read
    // into what follows.
    const std::size_t length = std::min<std::size_t>(at[0], capacity);
    return std::string(reinterpret_cast<const char*>(at + 1), length);
}

}  // namespace common
