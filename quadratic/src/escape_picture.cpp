// Escape-time pictures plotted band by band.
#include "quadratic/escape_picture.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "platform/bulk_pixels.hpp"
#include "platform/device.hpp"
#include "platform/graphics.hpp"

namespace quadratic {

namespace {

// The pixels of every column of a picture, as putPixel would plot them one
// after the other (each pixel, then its mirror), made on the workers and
// plotted in one batch per column on the calling thread.
class ColumnBatches {
public:
    ColumnBatches(const PixelRect& rect, const EscapeColours& colours)
        : rect_(rect),
          colours_(colours),
          stride_(static_cast<std::size_t>(colours.mirrorRow ? 2 : 1) * static_cast<std::size_t>(rect.height())),
          pixels_(
              std::make_unique_for_overwrite<platform::PlotPixel[]>(stride_ * static_cast<std::size_t>(rect.width()))),
          sizes_(static_cast<std::size_t>(rect.width()), 0) {}

    // On a worker: the pixels of column i from its counts.
    void make(const EscapeJob& job, int i, std::span<const std::int32_t> counts) {
        platform::PlotPixel* out = pixels_.get() + offset(i) * stride_;
        std::size_t n = 0;
        // The rectangle lies on the screen, so its pixels fit 16 bits; a
        // mirror pixel that does not would not be on the screen either.
        const auto x = static_cast<std::int16_t>(i);
        for (int j = rect_.top; j <= rect_.bottom; ++j) {
            const int count = counts[static_cast<std::size_t>(j - rect_.top)];
            int colour = -1;
            if (escapedAt(job.rule(), job.numits, count)) {
                if (colours_.colourEscaped) colour = count % 16;
            } else {
                colour = colours_.insideColour;
            }
            if (colour < 0) continue;
            out[n++] = {x, static_cast<std::int16_t>(j), static_cast<std::int16_t>(colour)};
            if (colours_.mirrorRow) {
                const long mirror = 2L * *colours_.mirrorRow - j;
                if (mirror >= std::numeric_limits<std::int16_t>::min() &&
                    mirror <= std::numeric_limits<std::int16_t>::max()) {
                    out[n++] = {x, static_cast<std::int16_t>(mirror), static_cast<std::int16_t>(colour)};
                }
            }
        }
        sizes_[offset(i)] = n;
    }

    // On the calling thread: the columns of a band.
    void plot(const EscapeBand& band) const {
        for (int i = band.x0; i < band.x1; ++i) {
            platform::plotPixels(
                std::span<const platform::PlotPixel>(pixels_.get() + offset(i) * stride_, sizes_[offset(i)]));
        }
    }

private:
    std::size_t offset(int i) const { return static_cast<std::size_t>(i - rect_.left); }

    PixelRect rect_;
    EscapeColours colours_;
    std::size_t stride_;
    std::unique_ptr<platform::PlotPixel[]> pixels_;
    std::vector<std::size_t> sizes_;
};

}  // namespace

void plotEscapePicture(const EscapeJob& job, const PixelRect& rect, const EscapeColours& colours,
                       EscapeWorkers& workers) {
    PixelRect onScreen = rect;
    onScreen.left = std::max(rect.left, 0);
    onScreen.right = std::min(rect.right, platform::kMaxX);
    onScreen.top = std::max(rect.top, 0);
    onScreen.bottom = std::min(rect.bottom, platform::kMaxY);
    if (onScreen.empty()) return;
    ColumnBatches batches(onScreen, colours);
    computeEscapePicture(
        job, onScreen,
        [&](const EscapeBand& band) {
            batches.plot(band);
            platform::device().refreshNow();
            return true;
        },
        workers, [&](int i, std::span<const std::int32_t> counts) { batches.make(job, i, counts); });
}

}  // namespace quadratic
