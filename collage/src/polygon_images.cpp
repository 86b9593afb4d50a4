// The polygon-image dialogue ("b" forward, "u" backward): a polygon with its
// image or preimage under one map of the current collage, as a table of
// points and as a picture.
#include <cstddef>
#include <optional>
#include <string>

#include "affine/dimension.hpp"
#include "affine/map_choice.hpp"
#include "collage/builtin_collages.hpp"
#include "collage/map_construction.hpp"
#include "collage/polygon_drawing.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace collage {
namespace {

using namespace platform::literals;

std::string real(double value) { return platform::formatFixed(value, 4, 2); }

// The points Q of the polygon's vertices: images, or preimages (empty when
// the map cannot be inverted).
std::optional<Polygon> pointsQ(const Polygon& polygon, const affine::AffineMap& map, bool backward) {
    if (!backward) return mapPolygon(polygon, map);
    Polygon q = polygon;
    for (int k = 0; k < vertexCount(polygon); ++k) {
        const auto i = static_cast<std::size_t>(k);
        const auto p = preimageOfPoint(map, polygon.vertices[i]);
        if (!p) return std::nullopt;
        q.vertices[i] = *p;
    }
    return q;
}

// An empty line, the header, a line per vertex, an empty line.
void writePointTable(const Polygon& polygon, const Polygon& q) {
    platform::lineEnd();
    common::writeLine(" Urbildpunkte    Bildpunkte");
    for (int k = 0; k < vertexCount(polygon); ++k) {
        const auto i = static_cast<std::size_t>(k);
        const affine::Vec2 p = polygon.vertices[i];
        common::writeLine(" (" + real(p.x) + "," + real(p.y) + ") --> (" + real(q.vertices[i].x) + "," +
                          real(q.vertices[i].y) + ")");
    }
    platform::lineEnd();
}

// A new polygon by its coordinates, drawn in colour 1 until a key (lastKey).
void enterNewPolygon(CollageState& state) {
    enterPolygonByCoordinates(state, state.polygon);
    drawPolygon(state, state.polygon, 1);
    waitForKey(state);
    common::showTextScreen();
}

// One map of collage g applied to the polygon: table, texts, picture.
void showPolygonUnderMap(CollageState& state, bool backward) {
    const std::vector<affine::AffineMap> maps = collageMaps(state, state.g, state.phi);
    state.sc = affine::collageContraction(maps);
    const int count = static_cast<int>(maps.size());
    affine::chooseMap(affine::MapChoiceForm::application, state.sc, count, state.g, state.h);
    collageMap(state, state.g, state.h, 0.0, state.workMap);
    const std::optional<Polygon> q = pointsQ(state.polygon, state.workMap, backward);
    if (!q) {
        platform::lineEnd();
        common::writeLine(" Die Abbildung ist nicht umkehrbar (det(A) = 0): es gibt kein Urbild.");
        return;
    }
    platform::lineEnd();
    writePointTable(state.polygon, *q);
    waitForKey(state);
    platform::lineEnd();
    common::writeLine(" Graphisch wird das Urbild in blau gezeigt, das Bildpolygon in rot");
    waitForKey(state);
    common::showGraphicsScreen();
    drawPolygon(state, state.polygon, 1);
    drawPolygon(state, *q, 4);
    (void)platform::readAnyKey();
    common::showTextScreen();
}

}  // namespace

void runPolygonImageDialogue(CollageState& state, bool backward) {
    do {
        // A polygon emptied by "e", "k" or "n" counts as none.
        if (!state.polygonLoaded || vertexCount(state.polygon) == 0) {
            state.polygonLoaded = true;
            enterNewPolygon(state);
            continue;
        }
        do {
            if (state.g == kUserCollage && askYesNo(state, " Soll die Collagekonstruktion gezeigt werden (j/n)?"))
                showUserConstructionUntilKey(state);
            for (;;) {
                platform::lineEnd();
                common::writeLine(" Soll das Bild des Polygons unter einer Collage-Abbildung");
                if (!askYesNo(state, " ausgegeben werden (j/n)?")) break;
                showPolygonUnderMap(state, backward);
                if (state.lastKey == 'n') break;
            }
            if (askYesNo(state, " Soll ein weiteres Polygon abgebildet werden (j/n)?")) {
                enterNewPolygon(state);
            } else {
                state.polygonLoaded = false;
            }
        } while (state.lastKey != 'n');
    } while (state.lastKey != 'n');
}

}  // namespace collage
