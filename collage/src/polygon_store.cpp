/*
 * Keeps polygons on disk, each in a file of its own, with an inventory file listing their names.
 * Storing runs from the choice on the graphics screen through the name and the check of the
 * numbers to one joint write of polygon file and inventory. Loading goes the other way: the
 * inventory is listed, an entry is chosen by number, and its file is read and decoded. Failures
 * are reported on the text screen and held there until a key is pressed.
 */
#include "collage/polygon_store.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "collage/file_names.hpp"
#include "collage/graphic_cells.hpp"
#include "collage/inventory.hpp"
#include "collage/polygon_drawing.hpp"
#include "collage/records.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "common/fatal_error.hpp"
#include "common/file_store.hpp"
#include "common/screen.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace collage {
namespace {

using namespace platform::literals;
using common::writeLine;

// The polygon of the named inventory entry; empty (with the reason written)
// when it cannot be read.
std::optional<Polygon> readPolygonFile(const std::string& name) {
    const std::string file = name + kPolygonSuffix;
    // The name comes from the inventory file, not from the keyboard, so it is checked again before
    // a file of that name is opened.
    if (nameRefusal(name, NameKind::polygon)) {
        writeLine(" Der Eintrag '" + name + "' in 'Polygone' ist kein zulässiger Dateiname."_cp);
        return std::nullopt;
    }
    const common::WholeFileRead read = common::readWholeFile(file);
    if (read.missing) {
        writeLine(" Die Polygon-Datei '" + file + "' fehlt.");
        return std::nullopt;
    }
    if (!read.failure.empty()) {
        common::writeReportLine(read.failure);
        return std::nullopt;
    }
    std::optional<Polygon> polygon = polygonFromFile(read.bytes);
    if (!polygon) writeLine(" Die Polygon-Datei '" + file + "' ist kein Polygon-Datensatz.");
    return polygon;
}

}  // namespace

// The choice goes directly into state.polygon, so the new polygon stays the current one even when
// storing it is refused or fails.
void constructAndStorePolygon(CollageState& state) {
    common::showGraphicsScreen();
    drawCellText(state, "Wahl des Ausgangspolygons", 4, 1, 3);
    choosePoints(state, state.polygon, kMaxPolygonVertices);
    common::showTextScreen();
    // The coordinates were typed on the hidden console; start it afresh.
    platform::clearText();
    platform::lineEnd();
    writeLine(" Unter welchem Namen polstr soll das Polygon pol abgespeichert werden?");
    // Taken after the question has been written, so that the name field opens below it.
    const int row = platform::cursorRow();
    const std::string name = editFileName(2, row, "neues Polygon", NameKind::polygon);
    platform::lineEnd();
    // Must come before encodePolygon, since the record holds the coordinates as stored reals and
    // not every double fits one.
    if (!fitsStoredReals(state.polygon)) {
        writeLine(" Das Polygon enthält eine Zahl, die nicht gespeichert werden kann; es wurde nicht gespeichert."_cp);
        waitForKey(state);
        return;
    }
    // The file and its entry as one: an entry always names a complete file.
    const std::string file = name + kPolygonSuffix;
    const PolygonRecordBytes polygon = encodePolygon(state.polygon, file.c_str());
    InventoryRecords inventory = readInventoryRecords(kPolygonInventory);
    std::optional<std::string> failure;
    // The inventory is rewritten as a whole. If the old one could not be read, nothing is written,
    // as otherwise a list with only the new name would replace the entries already there.
    if (!inventory.failure.empty()) {
        failure = inventory.failure;
    } else {
        // Appended at the end, so the existing entries keep the numbers by which they are chosen.
        inventory.records.push_back(encodeNameRecord(name));
        const std::vector<std::uint8_t> inventoryFile = inventoryBytes(inventory.records);
        const common::NamedBytes files[] = {{file, polygon}, {kPolygonInventory, inventoryFile}};
        failure = common::storeFiles(files);
    }
    if (failure) {
        common::writeReportLine(*failure);
        waitForKey(state);
    }
}

// Returns true only when state.polygon has been replaced. The other ways out leave the polygon and
// polygonLoaded as they were.
bool loadStoredPolygon(CollageState& state) {
    platform::clearText();
    platform::lineEnd();
    const InventoryNames inventory = readInventory(kPolygonInventory);
    const std::vector<std::string>& names = inventory.names;
    // Tested before the empty list, so that an unreadable inventory is not reported as one without
    // entries.
    if (!inventory.failure.empty()) {
        common::writeReportLine(inventory.failure);
        waitForKey(state);
        return false;
    }
    if (inventory.cutShort) common::writeCutShortIndexNote("'Polygone'");
    if (names.empty()) {
        writeLine(" Es ist noch kein Polygon gespeichert (keine Einträge in 'Polygone')."_cp);
        waitForKey(state);
        return false;
    }
    platform::writeText(" Die folgenden Polygone können eingelesen werden:"_cp);
    listInventory(names);
    platform::lineEnd();
    // Entries are numbered from 0, and the highest number must fit an int16: 3 names give 2, 40000
    // names give 32767. The list is not empty here; for size 0 the unsigned subtraction would wrap
    // around.
    const auto last = static_cast<std::int16_t>(std::min<std::size_t>(names.size(), 32768) - 1);
    const std::int16_t k = chooseInventoryEntry(" Abgerufen wird das Polygon Nummer k =", last, names.size());
    platform::lineEnd();
    const std::optional<Polygon> polygon = readPolygonFile(names[static_cast<std::size_t>(k)]);
    // The file was decoded into a local polygon, so a failed reading does not disturb the current
    // one.
    if (!polygon) {
        waitForKey(state);
        return false;
    }
    state.polygon = *polygon;
    state.polygonLoaded = true;
    listPolygonVertices(state.polygon);
    waitForKey(state);
    return true;
}

// Vertices are shown counting from 1 but stored from 0, so P[1] is vertices[0]. An empty polygon
// gives just the line end.
void listPolygonVertices(const Polygon& polygon) {
    platform::lineEnd();
    for (int k = 1; k <= vertexCount(polygon); ++k) {
        const affine::Vec2& v = polygon.vertices[static_cast<std::size_t>(k - 1)];
        platform::writeText("  P[");
        platform::writeInt(k);
        platform::writeText("] = (");
        platform::writeReal(v.x, 4, 2);
        platform::writeText(",");
        platform::writeReal(v.y, 4, 2);
        platform::writeText(")");
        platform::lineEnd();
    }
}

}  // namespace collage
