// One stage of the affine pictures: scan the picture, map every lit pixel by
// every map, stream the images through "screen0", clear and replot.
#include "common/stage_engine.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <span>
#include <vector>

#include "common/record_batch.hpp"
#include "common/record_file.hpp"
#include "common/world_mapping.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/graphics.hpp"
#include "platform/progress.hpp"

namespace common {

namespace {

// Writes the images of every lit pixel, in scan order (columns outer, rows
// inner, maps innermost).
void writeImages(const StageMap* maps, int mapCount, const StageColours& colours, const WorldWindow& window,
                 const UnitFrame& frame, RecordFile& file, platform::ScreenText progressLabel) {
    const ScreenMetrics& m = screenMetrics();
    const double dx = (window.xmax - window.xmin) / m.maxX;
    const double dy = (window.ymax - window.ymin) / m.maxY;
    const int lastColumn = std::min<int>(m.maxX, platform::kMaxX);
    const int lastRow = std::min<int>(m.maxY - 10, platform::kMaxY);
    const AxisMapper columns(m.maxX, window.xmin, window.xmax);
    const AxisMapper rows(m.maxY, window.ymin, window.ymax);

    const auto count = static_cast<std::size_t>(std::max(mapCount, 0));
    std::vector<std::int16_t> mapColours(count);
    for (int k = 1; k <= mapCount; ++k)
        mapColours[static_cast<std::size_t>(k - 1)] = colours[static_cast<std::size_t>(std::min(k, 9))];

    // Many maps keep one image coordinate independent of the other world
    // coordinate (no rotation or shear), so the same image x recurs all
    // down a column and the same image y along a row. The screen position
    // of the last image value is kept per map (x) and per map and row (y);
    // an equal value gives the equal position, so nothing changes but time.
    const auto rowCount = static_cast<std::size_t>(std::max(lastRow + 1, 0));
    std::vector<double> lastImageX(count, std::numeric_limits<double>::quiet_NaN());
    std::vector<std::int16_t> lastColumnOf(count, 0);
    std::vector<double> lastImageY(count * rowCount, std::numeric_limits<double>::quiet_NaN());
    std::vector<std::int16_t> lastRowOf(count * rowCount, 0);

    std::array<std::uint8_t, platform::kScreenHeight> column{};
    const std::span<std::uint8_t> scanned(column.data(), rowCount);
    RecordBatch batch(file);
    // The scan is most of a stage; the replot is the last tenth.
    const double progressPerColumn = 0.9 / (lastColumn + 1);
    for (int i = 0; i <= lastColumn; ++i) {
        if (!progressLabel.empty()) platform::reportProgress(i * progressPerColumn, progressLabel);
        const double x = (i - frame.x0s) * dx;
        platform::readColumn(i, scanned);
        for (int j = 0; j <= lastRow; ++j) {
            if (column[static_cast<std::size_t>(j)] == 0) continue;
            const double y = (frame.y0s - j) * dy;
            for (std::size_t k = 0; k < count; ++k) {
                const StageMap& map = maps[k];
                const double xImage = (map.a11 * x + map.a12 * y) + map.b1;
                const double yImage = (map.a21 * x + map.a22 * y) + map.b2;
                if (xImage != lastImageX[k]) {
                    lastImageX[k] = xImage;
                    lastColumnOf[k] = columns.column(xImage);
                }
                const std::size_t cell = k * rowCount + static_cast<std::size_t>(j);
                if (yImage != lastImageY[cell]) {
                    lastImageY[cell] = yImage;
                    lastRowOf[cell] = rows.row(yImage);
                }
                batch.add(lastColumnOf[k], lastRowOf[cell], mapColours[k]);
            }
        }
    }
    batch.flush();
}

}  // namespace

void stageStep(const StageMap* maps, int mapCount, const StageColours& colours, const WorldWindow& window,
               const UnitFrame& frame, platform::ScreenText progressLabel) {
    RecordFile file(kStageFileName, kPixelRecordSize);
    file.create();
    if (mapCount > 0 && maps != nullptr) writeImages(maps, mapCount, colours, window, frame, file, progressLabel);
    file.close();
    if (!progressLabel.empty()) platform::reportProgress(0.9, progressLabel);
    platform::clearGraphics();
    file.openExisting();
    plotRecordFile(file);
    file.close();
    if (!progressLabel.empty()) platform::reportProgress(1, progressLabel);
    platform::refreshScreen();
}

}  // namespace common
