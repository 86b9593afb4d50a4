// The iteration graphics: the collage program's loop around the stage
// engine, with the overlays between stages.
#include "collage/iteration_graphics.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "collage/builtin_collages.hpp"
#include "collage/graphic_cells.hpp"
#include "collage/polygon_drawing.hpp"
#include "collage/polygon_store.hpp"
#include "common/console_dialogue.hpp"
#include "common/fatal_error.hpp"
#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "common/stage_engine.hpp"
#include "common/unit_frame.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"
#include "platform/title.hpp"

namespace collage {
namespace {

using namespace platform::literals;

constexpr int kPolygonSet = 10;

std::vector<common::StageMap> stageMaps(const CollageState& state) {
    std::vector<common::StageMap> maps;
    for (const affine::AffineMap& m : collageMaps(state, state.g, state.phi))
        maps.push_back({m.A.a11, m.A.a12, m.A.a21, m.A.a22, m.b.x, m.b.y});
    return maps;
}

void drawAxesIn(CollageState& state, int colour) {
    common::drawAxes(colour, state.frame, common::AxesForm::collage, state.glyphs);
}

int bottomRow(const CollageState& state) { return state.metrics.maxY - state.metrics.charHeight; }
int rowAboveBottom(const CollageState& state) { return state.metrics.maxY - 2 * state.metrics.charHeight; }

// The key line under the stage picture (the stage number at column 6).
constexpr common::ColumnText kKeyTexts[] = {
    {0, "Stufe"},     {9, "Achsen:'a'"}, {20, "Fixpunkte:'f'"},    {34, "Polygon:'p'"},
    {46, "Grid:'g'"}, {55, "Menu:'m'"},  {64, "Programmende:'e'"},
};

void drawKeyTexts(CollageState& state) {
    const int cw = state.metrics.charWidth;
    const int y = bottomRow(state);
    common::clearBox(0, y, state.metrics.maxX, state.metrics.maxY);
    common::drawGlyphTexts(kKeyTexts, y, common::kTextColour, state.glyphs);
    common::drawGlyphNumber(state.stage, 2, 0, 6 * cw, y, common::kTextColour, state.glyphs);
    common::drawGlyphText("nächste Stufe:'j'"_cp, 55 * cw, rowAboveBottom(state), common::kTextColour, state.glyphs);
}

// A cross at the fixed point of every map k in colours[k]; none for a map
// without a fixed point (computeFixedPoints leaves the slots above the
// collage's maps empty).
void drawFixedPointCrosses(const CollageState& state, const common::StageColours& colours) {
    for (std::size_t k = 1; k < state.mapFixedPoints.size(); ++k) {
        const auto& point = state.mapFixedPoints[k];
        if (point) common::drawCross(screenColumn(state, point->x), screenRow(state, point->y), colours[k]);
    }
}

// An overlay until a key (kept as modeKey), then erased in colour 0.
template <class Draw>
void showOverlay(CollageState& state, const Draw& draw) {
    draw(true);
    state.modeKey = platform::readAnyKey();
    draw(false);
}

// The keys of one stage; returns on e, j or m (kept as lastKey).
void runStageKeys(CollageState& state) {
    for (;;) {
        state.lastKey = common::readKeyFrom("aefgjmp");
        switch (state.lastKey) {
            case 'a': showOverlay(state, [&](bool on) { drawAxesIn(state, on ? common::kTextColour : 0); }); break;
            case 'f':
                showOverlay(state, [&](bool on) {
                    drawFixedPointCrosses(state, on ? state.stageColours : common::StageColours{});
                });
                break;
            case 'p':
                showOverlay(state, [&](bool on) {
                    drawPolygon(state, state.polygon, on ? 1 : 0);
                    if (!on) drawAxesIn(state, 0);
                });
                break;
            case 'g': showOverlay(state, [&](bool on) { drawGrid(state, on ? common::kTextColour : 0); }); break;
            default: return;
        }
    }
}

// The name of collage g as the selection lists it, for the window title.
std::string collageName(int g) {
    static const std::array<const char*, 5> names = {"Farn", "Blatt", "Drache", "Gras", "selbstdefiniert"};
    return g >= 1 && g <= 5 ? names[static_cast<std::size_t>(g - 1)] : "";
}

void drawStartingPicture(CollageState& state) {
    common::showGraphicsScreen();
    if (state.am == kPolygonSet) {
        drawPolygon(state, state.polygon, 1);
    } else {
        common::drawInitialSet(common::collageShape(state.am), kRandomSetDensity, state.window, state.frame);
    }
    common::drawGlyphText("Taste", state.metrics.charWidth, bottomRow(state), common::kTextColour, state.glyphs);
    state.lastKey = platform::readAnyKey(platform::KeyPrompt::shown);
    if (state.am == kPolygonSet) drawAxesIn(state, 0);
    common::clearBox(0, bottomRow(state), state.metrics.maxX, state.metrics.maxY);
}

}  // namespace

void computeFixedPoints(CollageState& state) {
    state.mapFixedPoints.fill(std::nullopt);
    const std::vector<affine::AffineMap> maps = collageMaps(state, state.g, state.phi);
    for (std::size_t k = 0; k < maps.size(); ++k)
        state.mapFixedPoints[k + 1] = affine::fixedPoint(maps[k].A, maps[k].b);
}

void runIterationGraphics(CollageState& state) {
    computeFixedPoints(state);
    // A polygon emptied by "e", "k" or "n" counts as none: it would give
    // nothing but empty stages.
    const bool noPolygon = !state.polygonLoaded || vertexCount(state.polygon) == 0;
    // Nothing to iterate when no polygon could be loaded: back to the menu,
    // with the key that closed the load dialogue's message kept (an "e"
    // there ends the program after this pass, as after any key wait).
    if (state.am == kPolygonSet && noPolygon && !loadStoredPolygon(state)) return;
    const std::vector<common::StageMap> maps = stageMaps(state);
    // A stage file that cannot be written (a full disk) ends the stages, not
    // the program: the collage stays for the processing menu.
    try {
        const common::SurvivableFileFaults survivable;
        platform::setTitle(collageName(state.g));
        drawStartingPicture(state);
        state.stage = 0;
        do {
            ++state.stage;
            platform::setTitle(collageName(state.g) + ", Stufe " + std::to_string(state.stage));
            common::stageStep(maps.data(), static_cast<int>(maps.size()), state.stageColours, state.window, state.frame,
                              "Stufe " + std::to_string(state.stage));
            drawKeyTexts(state);
            runStageKeys(state);
            common::clearBox(0, rowAboveBottom(state), state.metrics.maxX, state.metrics.maxY);
        } while (state.lastKey == 'j');
    } catch (const common::FileFault& fault) {
        common::showTextScreen();
        platform::clearText();
        platform::lineEnd();
        common::writeReportLine(fault.message);
        common::writeLine(" Die Stufen sind beendet; die Collage bleibt erhalten. Taste"_cp);
        state.lastKey = platform::readKey();
        return;
    }
    common::showTextScreen();
}

}  // namespace collage
