// Escape-time pictures plotted band by band.
#include "quadratic/escape_picture.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "platform/bulk_pixels.hpp"
#include "platform/device.hpp"
#include "platform/graphics.hpp"
#include "platform/progress.hpp"

namespace quadratic {

namespace {

// The colours of every column of a picture (-1: the pixel is left), made
// on the workers and plotted on the calling thread, the columns of a band
// and their mirrors with one call each.
//
// putPixel would plot each pixel (i, j), then its mirror (i, 2a - j), row
// after row. The mirror columns are plotted after the columns, which gives
// the same screen except where a mirror pixel of a row j above the axis a
// falls on a later row 2a - j of its column: there the later pixel wins, so
// that mirror pixel is left out.
class ColumnBatches {
public:
    ColumnBatches(const PixelRect& rect, const EscapeColours& colours)
        : rect_(rect),
          colours_(colours),
          height_(static_cast<std::size_t>(rect.height())),
          pixels_(std::unique_ptr<std::int8_t[]>(new std::int8_t[height_ * static_cast<std::size_t>(rect.width())])),
          mirrors_(
              colours.mirrorRow && mirrorOverlaps()
                  ? std::unique_ptr<std::int8_t[]>(new std::int8_t[height_ * static_cast<std::size_t>(rect.width())])
                  : nullptr) {}

    // On a worker: the colours of column i from its counts.
    void make(const EscapeJob& job, int i, std::span<const std::int32_t> counts) {
        std::int8_t* out = pixels_.get() + offset(i) * height_;
        for (std::size_t k = 0; k < height_; ++k) {
            const int count = counts[k];
            int colour = colours_.insideColour;
            if (escapedAt(job.rule(), job.numits, count)) colour = colours_.colourEscaped ? count % 16 : -1;
            out[k] = static_cast<std::int8_t>(colour < 0 ? -1 : colour & 15);
        }
        if (!mirrors_) return;
        std::int8_t* mirror = mirrors_.get() + offset(i) * height_;
        std::copy(out, out + height_, mirror);
        const long axis = *colours_.mirrorRow;
        for (long j = firstOverlap(); j < axis && j <= rect_.bottom; ++j) {
            if (out[2 * axis - j - rect_.top] >= 0) mirror[j - rect_.top] = -1;
        }
    }

    // On the calling thread: the columns of a band.
    void plot(const EscapeBand& band) const {
        if (band.x1 <= band.x0) return;
        const int columns = band.x1 - band.x0;
        const auto height = static_cast<int>(height_);
        const std::size_t size = static_cast<std::size_t>(columns) * height_;
        const std::size_t at = offset(band.x0) * height_;
        platform::plotColumns(band.x0, rect_.top, 1, columns, height,
                              std::span<const std::int8_t>(pixels_.get() + at, size));
        if (!colours_.mirrorRow) return;
        // Rows beyond int are far off the screen.
        const long mirrorTop = 2L * *colours_.mirrorRow - rect_.top;
        if (mirrorTop > std::numeric_limits<int>::max() ||
            mirrorTop - static_cast<long>(height_) < std::numeric_limits<int>::min()) {
            return;
        }
        // Without overlap the mirror columns are the columns themselves
        // (just read, so at hand in this core's cache).
        const std::int8_t* mirrors = mirrors_ ? mirrors_.get() : pixels_.get();
        platform::plotColumns(band.x0, static_cast<int>(mirrorTop), -1, columns, height,
                              std::span<const std::int8_t>(mirrors + at, size));
    }

private:
    std::size_t offset(int i) const { return static_cast<std::size_t>(i - rect_.left); }

    // The first row j whose mirror 2a - j is a later row of the picture
    // (there is one if it lies above the axis a and within the picture).
    long firstOverlap() const { return std::max<long>(rect_.top, 2L * *colours_.mirrorRow - rect_.bottom); }
    bool mirrorOverlaps() const { return firstOverlap() < *colours_.mirrorRow && firstOverlap() <= rect_.bottom; }

    PixelRect rect_;
    EscapeColours colours_;
    std::size_t height_;
    std::unique_ptr<std::int8_t[]> pixels_;
    std::unique_ptr<std::int8_t[]> mirrors_;
};

}  // namespace

void plotEscapePicture(const EscapeJob& job, const PixelRect& rect, const EscapeColours& colours,
                       EscapeWorkers& workers) {
    plotEscapePicture(job, rect, colours, {}, workers);
}

void plotEscapePicture(const EscapeJob& job, const PixelRect& rect, const EscapeColours& colours,
                       platform::ScreenText progressLabel, EscapeWorkers& workers) {
    PixelRect onScreen = rect;
    onScreen.left = std::max(rect.left, 0);
    onScreen.right = std::min(rect.right, platform::kMaxX);
    onScreen.top = std::max(rect.top, 0);
    onScreen.bottom = std::min(rect.bottom, platform::kMaxY);
    if (onScreen.empty()) return;
    ColumnBatches batches(onScreen, colours);
    const bool reported = !progressLabel.empty();
    const double columns = onScreen.right - onScreen.left + 1;
    if (reported) platform::reportProgress(0, progressLabel);
    computeEscapePicture(
        job, onScreen,
        [&](const EscapeBand& band) {
            batches.plot(band);
            if (reported) platform::reportProgress((band.x1 - onScreen.left) / columns, progressLabel);
            platform::device().refreshNow();
            return true;
        },
        workers, [&](int i, std::span<const std::int32_t> counts) { batches.make(job, i, counts); });
    if (reported) platform::reportProgress(1, progressLabel);
}

}  // namespace quadratic
