// Collecting PixelRecords in memory and handing them to the stage file in
// large batches.
#pragma once

#include <cstdint>
#include <vector>

#include "common/record_file.hpp"
#include "common/stage_engine.hpp"

namespace common::detail {

class RecordBatch {
public:
    // Larger than the file's own buffer, so full batches go straight to the file.
    static constexpr std::size_t kCapacity = std::size_t{1} << 18;

    explicit RecordBatch(RecordFile& file) : file_(file), bytes_(kCapacity * kPixelRecordSize) {}
    RecordBatch(const RecordBatch&) = delete;
    RecordBatch& operator=(const RecordBatch&) = delete;

    void add(std::int16_t x, std::int16_t y, std::int16_t colour) {
        std::uint8_t* at = bytes_.data() + used_ * kPixelRecordSize;
        store(at, x);
        store(at + 2, y);
        store(at + 4, colour);
        if (++used_ == kCapacity) flush();
    }

    void flush() {
        if (used_ > 0) file_.writeRecords(bytes_.data(), used_);
        used_ = 0;
    }

    static std::int16_t load(const std::uint8_t* at) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
    }

private:
    static void store(std::uint8_t* at, std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        at[0] = static_cast<std::uint8_t>(bits);
        at[1] = static_cast<std::uint8_t>(bits >> 8);
    }

    RecordFile& file_;
    std::vector<std::uint8_t> bytes_;
    std::size_t used_ = 0;
};

}  // namespace common::detail
