// Plotting a pixel-record file chunk by chunk.
#include "common/record_batch.hpp"

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bulk_pixels.hpp"

namespace common {

// A record of the file is a PlotPixel's bytes on a little-endian machine, so
// chunks are read straight into the batch there.
void plotRecordFile(RecordFile& file) {
    constexpr std::size_t kChunk = RecordBatch::kCapacity;
    std::vector<platform::PlotPixel> pixels(kChunk);
    std::vector<std::uint8_t> bytes(std::endian::native == std::endian::little ? 0 : kChunk * kPixelRecordSize);
    for (;;) {
        std::size_t count = 0;
        if constexpr (std::endian::native == std::endian::little) {
            count = file.readRecords(pixels.data(), kChunk);
        } else {
            count = file.readRecords(bytes.data(), kChunk);
            for (std::size_t r = 0; r < count; ++r) {
                const std::uint8_t* at = bytes.data() + r * kPixelRecordSize;
                pixels[r] = {getInt16(at), getInt16(at + 2), getInt16(at + 4)};
            }
        }
        if (count == 0) break;
        platform::plotPixels(std::span<const platform::PlotPixel>(pixels.data(), count));
    }
}

}  // namespace common
