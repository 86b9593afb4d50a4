// Pixel records on their way to and from a stage file in large batches:
// collected in memory and written together, or read in chunks and plotted.
#pragma once

#include <cstdint>
#include <memory>

#include "common/record_file.hpp"
#include "common/stage_engine.hpp"

namespace common {

class RecordBatch {
public:
    // Larger than the file's own buffer, so full batches go straight to the file.
    static constexpr std::size_t kCapacity = std::size_t{1} << 18;

    // The batch is not cleared first (1.5 MB per stage): only what add()
    // wrote is ever written out.
    explicit RecordBatch(RecordFile& file)
        : file_(file), bytes_(new std::uint8_t[kCapacity * kPixelRecordSize]) {}
    RecordBatch(const RecordBatch&) = delete;
    RecordBatch& operator=(const RecordBatch&) = delete;

    void add(std::int16_t x, std::int16_t y, std::int16_t colour) {
        std::uint8_t* at = bytes_.get() + used_ * kPixelRecordSize;
        putInt16(at, x);
        putInt16(at + 2, y);
        putInt16(at + 4, colour);
        if (++used_ == kCapacity) flush();
    }

    void flush() {
        if (used_ > 0) file_.writeRecords(bytes_.get(), used_);
        used_ = 0;
    }

private:
    RecordFile& file_;
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t used_ = 0;
};

// Plots every record of an open pixel-record file from where it stands to
// its end, in file order, the way putPixel does (relative to the viewport,
// clipped; the last record wins). An empty file plots nothing.
void plotRecordFile(RecordFile& file);

}  // namespace common
