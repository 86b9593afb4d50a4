/*
 * Saves, loads and deletes user collages. A collage is a file of map records, a polygon file of
 * the same name plus kPolygonSuffix, and an entry in the inventory file. Saving encodes all three
 * parts before a single storeFiles call; loading picks a name from the inventory, reads the maps
 * and then the polygon, and gathers the problems to show them together. Deleting rewrites the
 * inventory without the chosen entry. Failures are told on the text screen and followed by
 * waitForKey.
 */
#include "collage/collage_store.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "collage/file_names.hpp"
#include "collage/inventory.hpp"
#include "collage/records.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "common/fatal_error.hpp"
#include "common/file_store.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace collage {
namespace {

using namespace platform::literals;
using common::writeLine;

std::string quoted(const std::string& name) { return "'" + name + "'"; }

// The inventory's names, or a message and a key wait when it has none or
// cannot be read.
std::optional<std::vector<std::string>> inventoryToChooseFrom(CollageState& state) {
    // A read failure ends the choice, but a cut-short inventory only gets a note: its complete
    // entries are still offered.
    InventoryNames inventory = readInventory(kCollageInventory);
    if (!inventory.failure.empty()) {
        common::writeReportLine(inventory.failure);
        waitForKey(state);
        return std::nullopt;
    }
    if (inventory.cutShort) common::writeCutShortIndexNote("'Collagen'");
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return; without it the whole list would be copied.
    if (!inventory.names.empty()) return std::move(inventory.names);
    writeLine(" Es ist noch keine Collage gespeichert (keine Einträge in 'Collagen')."_cp);
    waitForKey(state);
    return std::nullopt;
}

// The failure of a store (nothing of it done) told, with a key wait.
bool stored(CollageState& state, const std::optional<std::string>& failure) {
    if (!failure) return true;
    common::writeReportLine(*failure);
    waitForKey(state);
    return false;
}

// The maps of a complete collage file into the state; the lines that tell
// what was wrong with it go to `problems`.
void takeMapRecords(CollageState& state, const std::string& name, const std::vector<std::uint8_t>& bytes,
                    std::vector<std::string>& problems) {
    int skipped = 0;
    bool countBounded = false;
    // The step copies a full record each time, so the caller must have checked that the length is
    // a multiple of kMapRecordSize. An empty file changes neither the maps nor hg.
    for (std::size_t at = 0; at < bytes.size(); at += kMapRecordSize) {
        MapRecordBytes raw;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kMapRecordSize, raw.begin());
        const MapRecord record = decodeMapRecord(raw);
        // h is used as an index into userMaps, so it is checked before anything is stored. A
        // skipped record does not affect hg either.
        if (record.h < 1 || record.h > kMaxUserMaps) {
            ++skipped;
            continue;
        }
        state.userMaps[static_cast<std::size_t>(record.h)] = record.map;
        // Each kept record carries the collage's count, and the last one kept wins. A stored 7
        // becomes 5 and a stored 0 becomes 1; either sets countBounded, so the message appears
        // once however many records are affected.
        const std::int16_t hg = std::clamp<std::int16_t>(record.hg, 1, kMaxUserMaps);
        countBounded = countBounded || hg != record.hg;
        state.hg = hg;
    }
    if (skipped == 1) {
        problems.push_back(" In " + quoted(name) + ": 1 Abbildung mit einer Nummer außerhalb von 1..5 übergangen."_cp);
    } else if (skipped > 1) {
        problems.push_back(" In " + quoted(name) + ": " + std::to_string(skipped) +
                           " Abbildungen mit Nummern außerhalb von 1..5 übergangen."_cp);
    }
    if (countBounded) {
        problems.push_back(" In " + quoted(name) + " liegt die Anzahl hg außerhalb von 1..5; sie wurde begrenzt."_cp);
    }
}

// The polygon of the collage from name + ".pol"; false (with the problem
// told) when it is missing or not one polygon record.
bool takePolygon(CollageState& state, const std::string& name, std::vector<std::string>& problems) {
    const std::string file = name + kPolygonSuffix;
    const common::WholeFileRead read = common::readWholeFile(file);
    if (read.missing) {
        problems.push_back(" Die Polygon-Datei " + quoted(file) + " fehlt (Polygon unverändert)."_cp);
        return false;
    }
    if (!read.failure.empty()) {
        problems.push_back(read.failure);
        return false;
    }
    const std::optional<Polygon> polygon = polygonFromFile(read.bytes);
    if (!polygon) {
        problems.push_back(" Die Polygon-Datei " + quoted(file) +
                           " ist kein Polygon-Datensatz (Polygon unverändert)."_cp);
        return false;
    }
    // Assigned only after every check has passed, so a failed read leaves the earlier polygon in
    // place.
    state.polygon = *polygon;
    return true;
}

// The line that tells why the collage cannot be stored: a number too large
// for the 6-byte real (or not a number) in a map or in the polygon.
std::optional<std::string> unstorableNumbers(const CollageState& state, int n) {
    // Maps are numbered from 1 and slot 0 is not looked at. The first map that does not fit ends
    // the search, so one message is given even if several are affected.
    for (int i = 1; i <= n; ++i) {
        if (!fitsStoredReals(state.userMaps[static_cast<std::size_t>(i)])) {
            return " Abbildung " + std::to_string(i) +
                   " enthält eine Zahl, die nicht gespeichert werden kann; die Collage wurde nicht gespeichert."_cp;
        }
    }
    if (!fitsStoredReals(state.polygon)) {
        return " Das Polygon enthält eine Zahl, die nicht gespeichert werden kann; die Collage wurde nicht gespeichert."_cp;
    }
    return std::nullopt;
}

}  // namespace

void saveCollage(CollageState& state) {
    platform::clearText();
    const std::string name = readFileName(" Name der Collage: ", NameKind::collage);
    // The clamp keeps the loops below inside slots 1..kMaxUserMaps of userMaps.
    const int n = std::clamp<int>(state.mapCount[kUserCollage], 0, kMaxUserMaps);
    // Checked before anything is encoded, so a refused collage leaves the files as they were.
    if (const std::optional<std::string> problem = unstorableNumbers(state, n)) {
        writeLine(*problem);
        waitForKey(state);
        return;
    }
    std::vector<std::uint8_t> bytes;
    for (int i = 1; i <= n; ++i) {
        // Every record repeats the total n beside its own number: three maps give the pairs (3,1),
        // (3,2) and (3,3), from which takeMapRecords restores hg and the slots.
        const MapRecord record{static_cast<std::int16_t>(n), static_cast<std::int16_t>(i),
                               state.userMaps[static_cast<std::size_t>(i)]};
        const MapRecordBytes raw = encodeMapRecord(record, name.c_str());
        bytes.insert(bytes.end(), raw.begin(), raw.end());
    }
    const std::string polygonFile = name + kPolygonSuffix;
    const PolygonRecordBytes polygon = encodePolygon(state.polygon, polygonFile.c_str());
    // The question before any file is written: the collage, its polygon and
    // its entry are stored as one, so a failure leaves none of them.
    std::vector<NameRecordBytes> inventory;
    // On yes the list stays empty, so the new inventory holds this collage alone. On no the
    // existing records are read and kept in front of the new entry.
    if (!askYesNo(state, " Solle die Inventardatei 'Collagen' neu eingerichtet werden (j/n)?")) {
        InventoryRecords read = readInventoryRecords(kCollageInventory);
        if (!read.failure.empty()) {
            stored(state, read.failure);
            return;
        }
        inventory = std::move(read.records);
    }
    // Appended without a search, so saving under a name already listed adds a second entry.
    inventory.push_back(encodeNameRecord(name));
    const std::vector<std::uint8_t> inventoryFile = inventoryBytes(inventory);
    const common::NamedBytes files[] = {{name, bytes}, {polygonFile, polygon}, {kCollageInventory, inventoryFile}};
    stored(state, common::storeFiles(files));
}

bool loadCollage(CollageState& state) {
    platform::clearText();
    platform::lineEnd();
    const std::optional<std::vector<std::string>> names = inventoryToChooseFrom(state);
    if (!names) return false;
    platform::writeText(" Die folgenden Collagen können eingelesen werden:"_cp);
    listInventory(*names);
    platform::lineEnd();
    // The newest entry is preset, since saving appends: three names give 2. The list is not empty
    // here, so the subtraction cannot wrap, and the limit 32768 keeps the result within int16_t.
    const auto last = static_cast<std::int16_t>(std::min<std::size_t>(names->size(), 32768) - 1);
    const std::int16_t k = chooseInventoryEntry(" Abgerufen wird die Collage Nummer k =", last, names->size());
    platform::lineEnd();
    const std::string& name = (*names)[static_cast<std::size_t>(k)];

    std::vector<std::string> problems;
    bool polygonRead = false;
    // The name comes from a file and not from the keyboard, so it is checked before it is opened.
    // The extra rules of typedNameRefusal, such as no trailing blank, are not applied to stored
    // names.
    if (nameRefusal(name, NameKind::collage)) {
        problems.push_back(" Der Eintrag " + quoted(name) + " in 'Collagen' ist kein zulässiger Dateiname."_cp);
    } else if (const common::WholeFileRead read = common::readWholeFile(name); read.missing) {
        problems.push_back(" Die Collage-Datei " + quoted(name) + " fehlt."_cp);
    } else if (!read.failure.empty()) {
        problems.push_back(read.failure);
    } else if (read.bytes.size() % kMapRecordSize != 0) {
        problems.push_back(" Die Collage-Datei " + quoted(name) +
                           " ist unvollständig (Länge kein Vielfaches von 40)."_cp);
    } else {
        takeMapRecords(state, name, read.bytes, problems);
        polygonRead = takePolygon(state, name, problems);
    }
    if (!problems.empty()) {
        for (const std::string& line : problems) common::writeReportLine(line);
        waitForKey(state);
    }
    // True only when the polygon was read; the maps may have been replaced even when this is
    // false.
    return polygonRead;
}

void deleteCollage(CollageState& state) {
    platform::clearText();
    platform::lineEnd();
    const std::optional<std::vector<std::string>> names = inventoryToChooseFrom(state);
    if (!names) return;
    platform::writeText(" Die folgenden Collagen sind abgespeichert:");
    listInventory(*names);
    platform::lineEnd();
    const std::int16_t k = chooseInventoryEntry(" Gelöscht wird die Collage Nummer k ="_cp, 0, names->size());
    platform::lineEnd();
    // Read again as raw records, so the remaining entries are written back byte for byte instead
    // of being decoded and encoded. Record k matches name k because readInventory makes one name
    // per record in the same order.
    InventoryRecords read = readInventoryRecords(kCollageInventory);
    if (!read.failure.empty()) {
        stored(state, read.failure);
        return;
    }
    std::vector<NameRecordBytes>& records = read.records;
    // The bound guards against a list that became shorter between the two reads; then nothing is
    // erased.
    if (static_cast<std::size_t>(k) < records.size()) records.erase(records.begin() + k);
    const std::vector<std::uint8_t> bytes = inventoryBytes(records);
    // The shortened list goes to both kCancelFile and the inventory in one call. The collage's own
    // map and polygon files are not in this list.
    const common::NamedBytes files[] = {{kCancelFile, bytes}, {kCollageInventory, bytes}};
    stored(state, common::storeFiles(files));
}

}  // namespace collage
