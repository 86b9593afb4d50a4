#include "collage/file_names.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "collage/inventory.hpp"
#include "collage/records.hpp"
#include "common/input_fields.hpp"
#include "common/stage_engine.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/device.hpp"
#include "platform/file_store.hpp"
#include "platform/keyboard.hpp"
#include "platform/run.hpp"

namespace collage {
namespace {

using namespace platform::literals;

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Blanks over the row from column 1, cursor back to its start (the last
// column of the last row stays, since writing it would scroll).
void clearRow(int row) {
    platform::setCursor(1, row);
    const int columns = row < platform::kTextRows ? platform::kTextColumns : platform::kTextColumns - 1;
    platform::writeText(std::string(static_cast<std::size_t>(columns), ' '));
    platform::setCursor(1, row);
}

// Clears the row even without a reason, which removes the message of an earlier attempt.
void showRefusal(int row, const std::optional<std::string>& reason) {
    clearRow(row);
    if (reason) platform::writeText(*reason);
}

// A collage and a stored polygon must not share the file name + ".pol". A
// collage saved again keeps its own polygon file (it is in "Collagen", not
// in "Polygone"); so does a polygon stored again.
std::optional<std::string> sharedPolygonFile(std::string_view name, NameKind kind) {
    const std::string typed(name);
    if (kind == NameKind::collage && inventoryNames(kPolygonInventory, typed)) {
        return " Name + \".pol\" ist die Datei eines gespeicherten Polygons (in 'Polygone')."_cp;
    }
    if (kind == NameKind::polygon && inventoryNames(kCollageInventory, typed)) {
        return " Eine Collage in 'Collagen' heißt so; Name + \".pol\" ist ihre Polygon-Datei."_cp;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> nameRefusal(std::string_view name, NameKind kind) {
    if (name.empty()) return " Der Name darf nicht leer sein."_cp;
    if (name == "." || name == "..") return " Die Namen \".\" und \"..\" bezeichnen Verzeichnisse."_cp;
    if (name.find('/') != std::string_view::npos) return " Ein Name darf kein \"/\" enthalten."_cp;
    if (name.find('\0') != std::string_view::npos) return " Ein Name darf kein Nullzeichen enthalten."_cp;
    if (platform::fromCp437(name).size() > kMaxNameLength)
        return " Der Name ist zu lang (höchstens 251 Bytes; ä, ö, ü, ß zählen doppelt)."_cp;
    static const std::array<std::string_view, 5> ownFiles = {kCollageInventory, kPolygonInventory, kCancelFile,
                                                             common::kStageFileName, platform::kDirectoryLockFile};
    for (const std::string_view own : ownFiles) {
        if (name == own)
            return " Unter dem Namen \""_cp + std::string(own) + "\" führt das Programm eine eigene Datei."_cp;
    }
    // The lock, the store temporaries and the store journal: a start would
    // take a file of such a name for one of its own.
    if (platform::isOwnFileName(name)) {
        return " Ein Name darf nicht mit \""_cp + std::string(platform::kOwnFilePrefix) +
               "\" beginnen (so heißen die Hilfsdateien)."_cp;
    }
    if (kind == NameKind::collage && endsWith(name, kPolygonSuffix)) {
        return " Ein Collage-Name darf nicht auf \".pol\" enden (so heißen die Polygon-Dateien)."_cp;
    }
    const std::string polygonFile = std::string(name) + kPolygonSuffix;
    const std::string file = kind == NameKind::collage ? std::string(name) : polygonFile;
    std::error_code error;
    if (std::filesystem::is_directory(platform::fromCp437(file), error)) {
        return " Unter diesem Namen gibt es schon ein Verzeichnis."_cp;
    }
    // A collage keeps its polygon beside it: that name must be free as well.
    if (kind == NameKind::collage && std::filesystem::is_directory(platform::fromCp437(polygonFile), error)) {
        return " Name + \".pol\" ist schon ein Verzeichnis (dort läge das Polygon)."_cp;
    }
    return std::nullopt;
}

std::optional<std::string> typedNameRefusal(std::string_view name, NameKind kind) {
    if (!name.empty() && name.find_first_not_of(' ') == std::string_view::npos)
        return " Ein Name nur aus Leerzeichen stünde in der Liste als leere Zeile."_cp;
    if (!name.empty() && name.back() == ' ')
        return " Ein Name darf nicht auf ein Leerzeichen enden (in der Liste nicht zu sehen)."_cp;
    if (std::optional<std::string> reason = nameRefusal(name, kind)) return reason;
    return sharedPolygonFile(name, kind);
}

std::string readFileName(platform::ScreenText prompt, NameKind kind) {
    const int row = platform::cursorRow();
    int reasonRow = row + 1;  // below the typed name, which may take more than one row
    for (;;) {
        for (int r = row; r < reasonRow; ++r) clearRow(r);
        platform::setCursor(1, row);
        platform::writeText(prompt);
        platform::discardTypedAhead();
        std::string name = platform::readLine(255);
        const std::optional<std::string> reason = typedNameRefusal(name, kind);
        const int end = platform::cursorRow();
        for (int r = std::max(reasonRow, end); r > end; --r) clearRow(r);
        reasonRow = end;
        showRefusal(reasonRow, reason);
        if (!reason) return name;
    }
}

std::string editFileName(int column, int row, std::string text, NameKind kind) {
    int reasonRow = row + 1;
    for (;;) {
        common::readTextField(column, row, text);
        const std::optional<std::string> reason = typedNameRefusal(text, kind);
        // Below the name, which may take more than one row (and is shown
        // again there when the field is asked again).
        const int end = std::min(platform::cursorRow() + 1, platform::kTextRows);
        if (end != reasonRow) clearRow(reasonRow);
        reasonRow = end;
        showRefusal(reasonRow, reason);
        if (!reason) {
            platform::setCursor(1, row + 1);
            return text;
        }
    }
}

}  // namespace collage
