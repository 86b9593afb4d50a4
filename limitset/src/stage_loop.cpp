#include "limitset/stage_loop.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/fatal_error.hpp"
#include "common/glyph_text.hpp"
#include "common/record_file.hpp"
#include "common/screen.hpp"
#include "common/text_fit.hpp"
#include "common/unit_frame.hpp"
#include "limitset/catalogue.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/progress.hpp"
#include "platform/title.hpp"

namespace limitset {
namespace {

using namespace platform::literals;

using StageMaps = std::array<common::StageMap, kMaxMaps>;

// Builds maps 1..mapCount of system g and their fixed points.
StageMaps prepareMaps(LimitSetState& state) {
    StageMaps maps{};
    state.fixedPoints.fill(std::nullopt);
    int k = 1;
    do {
        catalogueMap(state, k);
        state.fixedPoints[static_cast<std::size_t>(k)] = affine::fixedPoint(state.currentMap.A, state.currentMap.b);
        maps[static_cast<std::size_t>(k - 1)] = toStageMap(state.currentMap);
        ++k;
    } while (k <= state.mapCount && k <= kMaxMaps);
    return maps;
}

void drawAxesInColour(LimitSetState& state, int colour) {
    common::drawAxes(colour, state.frame, common::AxesForm::limitSet, state.glyphs);
}

// "Taste" at the bottom left until a key is pressed; "a" also draws the
// axes, which then stay in the picture and go into the first stage.
void awaitFirstStage(LimitSetState& state) {
    const auto& m = state.metrics;
    platform::setColour(common::kTextColour);
    platform::outTextXY(m.charWidth, m.maxY - m.charHeight, "Taste");
    const char key = platform::readAnyKey(platform::KeyPrompt::shown);
    common::clearBox(m.charWidth, m.maxY - m.charHeight, 8 * m.charWidth, m.maxY);
    if (key == 'a') {
        drawAxesInColour(state, common::kTextColour);
        (void)platform::readAnyKey();
    }
}

void clearKeyLines(const common::ScreenMetrics& m) { common::clearBox(0, m.maxY - 2 * m.charHeight, m.maxX, m.maxY); }

// The lower key line (the stage number from column 6, over the colon).
constexpr common::ColumnText kKeyTexts[] = {
    {1, "Stufe:"},           {11, "Achsen:'a'"}, {23, "Fixpunkte:'f'"},
    {37, "Farbwechsel:'w'"}, {54, "Menu:'m'"},   {63, "Programm-Ende:'e'"},
};

// The key lines; with a refusal (code page 437) it takes the upper row
// instead of "Nächste Stufe:'j'", which still tries the stage again.
void drawKeyLines(LimitSetState& state, const std::string& refusal = {}) {
    const auto& m = state.metrics;
    const int cw = m.charWidth;
    clearKeyLines(m);
    if (refusal.empty()) {
        common::drawGlyphText("Nächste Stufe:'j'"_cp, 54 * cw, m.maxY - 2 * m.charHeight, common::kTextColour,
                              state.glyphs);
    } else {
        const auto columns = static_cast<std::size_t>(std::max((m.maxX + 1) / cw - 1, 0));
        common::drawGlyphText(common::fitToColumns(refusal, columns), cw, m.maxY - 2 * m.charHeight,
                              common::kTextColour, state.glyphs);
    }
    const int y = m.maxY - m.charHeight;
    common::drawGlyphTexts(kKeyTexts, y, common::kTextColour, state.glyphs);
    common::drawGlyphNumber(state.density, 3, 0, 6 * cw, y, common::kTextColour, state.glyphs);
}

// The crosses until a key, then erased: drawn again in colour 0.
void showFixedPointsUntilKey(LimitSetState& state) {
    drawFixedPoints(state, state.stageColours);
    (void)platform::readAnyKey();
    drawFixedPoints(state, common::StageColours{});
}

// Keys of one stage; returns on e, j or m (kept as lastKey).
void runStageKeys(LimitSetState& state) {
    for (;;) {
        const char key = platform::readKey();
        state.lastKey = key;
        switch (key) {
            case 'a':
                drawAxesInColour(state, common::kTextColour);
                (void)platform::readAnyKey();
                drawAxesInColour(state, 0);
                break;
            case 'b': showReferenceMarks(state, common::kTextColour); break;
            case 'f': showFixedPointsUntilKey(state); break;
            case 'w': toggleStageColours(state.stageColours); break;
            case 'e':
            case 'j':
            case 'm': return;
            default: break;
        }
    }
}

// The initial set. Its records in the stage file are never read (the first
// stage writes the file anew before it reads it), so a stage file that
// cannot be written here changes nothing: the set is drawn whole, and the
// first stage tells why when it cannot write the file either.
void drawStartingSet(LimitSetState& state) {
    try {
        const common::SurvivableFileFaults survivable;
        common::drawInitialSet(common::limitSetShape(state.initialSetNumber), state.density, state.window, state.frame);
    } catch (const common::FileFault&) {
    }
}

// Why the next stage would not fit on the disk, or empty: every lit pixel
// of the rows a stage scans gives a record for each map.
std::string roomRefusal(const LimitSetState& state) {
    const auto& m = state.metrics;
    const int lastColumn = std::min<int>(m.maxX, platform::kMaxX);
    const int lastRow = std::min<int>(m.maxY - 10, platform::kMaxY);
    if (lastRow < 0) return {};
    std::vector<std::uint8_t> column(static_cast<std::size_t>(lastRow + 1));
    std::uint64_t lit = 0;
    for (int i = 0; i <= lastColumn; ++i) {
        platform::readColumn(i, column);
        lit += static_cast<std::uint64_t>(
            std::count_if(column.begin(), column.end(), [](std::uint8_t p) { return p != 0; }));
    }
    const std::uint64_t bytes =
        lit * static_cast<std::uint64_t>(std::clamp<int>(state.mapCount, 0, kMaxMaps)) * common::kPixelRecordSize;
    const std::uint64_t present = common::regularFileBytes(common::kStageFileName);
    return common::nextStageRoomRefusal(bytes > present ? bytes - present : 0);
}

std::string stageTitle(const LimitSetState& state, int stage) {
    return stage > 0 ? systemName(state.systemNumber) + ", Stufe " + std::to_string(stage)
                     : systemName(state.systemNumber);
}

// The stage after the one shown (the counter in state.density). A stage
// that would not fit on the disk is not started; one whose stage file
// cannot be made or written ends before the screen is cleared. Either way
// the picture and the counter stay, and the reason is returned (code page
// 437) for the key lines, where "j" tries again; empty when the stage was
// drawn.
std::string runNextStage(LimitSetState& state, const StageMaps& maps) {
    if (std::string refusal = roomRefusal(state); !refusal.empty()) return refusal;
    const int stage = state.density + 1;
    platform::setTitle(stageTitle(state, stage));
    try {
        const common::SurvivableFileFaults survivable;
        common::stageStep(maps.data(), state.mapCount, state.stageColours, state.window, state.frame,
                          "Stufe " + std::to_string(stage));
    } catch (const common::FileFault& fault) {
        platform::endProgress();
        platform::setTitle(stageTitle(state, state.density));
        return "Keine neue Stufe: "_cp + fault.brief;
    }
    state.density = static_cast<std::int16_t>(stage);
    return {};
}

}  // namespace

common::StageMap toStageMap(const affine::AffineMap& map) {
    return {map.A.a11, map.A.a12, map.A.a21, map.A.a22, map.b.x, map.b.y};
}

void runIteration(LimitSetState& state) {
    const StageMaps maps = prepareMaps(state);
    common::showGraphicsScreen();
    platform::setTitle(systemName(state.systemNumber));
    drawStartingSet(state);
    awaitFirstStage(state);
    state.density = 0;
    do {
        const std::string refusal = runNextStage(state, maps);
        drawKeyLines(state, refusal);
        runStageKeys(state);
        clearKeyLines(state.metrics);
    } while (state.lastKey == 'j');
    common::showTextScreen();
}

void showReferenceMarks(LimitSetState& state, int colour) {
    const auto& m = state.metrics;
    const auto& w = state.window;
    const auto& f = state.frame;
    const int cw = m.charWidth;
    const int ch = m.charHeight;
    const int savedColour = platform::colour();
    const common::ScreenPoint u = common::worldToScreen(w, 0.5, 0.16);
    const int xr = u.x;
    const int yr = u.y;
    platform::setColour(colour);
    platform::line(cw, f.y0s, m.maxX - cw, f.y0s);
    platform::line(f.x0s, ch, f.x0s, m.maxY - ch);
    platform::line(xr, ch, xr, yr);
    platform::line(f.x0s, yr, xr, yr);
    common::tickHorizontal(f.x0s, f.y1s);
    common::tickVertical(f.x1s, f.y0s);
    common::drawGlyphNumber(1.0, 1, 0, f.x0s - cw, f.y1s, common::kTextColour, state.glyphs);
    common::drawGlyphNumber(1.0, 1, 0, f.x1s, f.y0s + ch, common::kTextColour, state.glyphs);
    common::drawGlyphNumber(0.16, 4, 2, f.x0s - 4 * cw, yr, common::kTextColour, state.glyphs);
    common::drawGlyphNumber(0.5, 3, 1, xr, f.y0s + ch, common::kTextColour, state.glyphs);
    platform::outTextXY(xr - cw, ch, "u");
    platform::setColour(savedColour);
}

void drawFixedPoints(const LimitSetState& state, const common::StageColours& colours) {
    const auto& w = state.window;
    for (int k = 1; k <= state.mapCount && k <= kMaxMaps; ++k) {
        const auto& point = state.fixedPoints[static_cast<std::size_t>(k)];
        if (!point) continue;
        const common::ScreenPoint at = common::worldToScreen(w, point->x, point->y);
        common::drawCross(at.x, at.y, colours[static_cast<std::size_t>(k)]);
    }
}

void toggleStageColours(common::StageColours& colours) {
    if (colours[0] == 0) {
        colours.fill(1);
    } else {
        colours = common::mapOwnColours();
    }
}

}  // namespace limitset
