/*
 * Reads, assembles, lists and searches inventory files made of fixed-size name records. Names are
 * decoded from the raw records in file order, so a number chosen from the list is also the index
 * of its record.
 */
#include "collage/inventory.hpp"

#include <algorithm>
#include <optional>

#include "collage/records.hpp"
#include "common/console_dialogue.hpp"
#include "common/file_store.hpp"
#include "platform/console.hpp"

namespace collage {

InventoryRecords readInventoryRecords(const char* file) {
    InventoryRecords result;
    const common::WholeFileRead read = common::readWholeFile(file);
    result.failure = read.failure;
    const std::vector<std::uint8_t>& bytes = read.bytes;
    result.cutShort = bytes.size() % kNameRecordSize != 0;
    // Only complete records are taken: a file of two and a half records yields two, with cutShort
    // set.
    for (std::size_t at = 0; at + kNameRecordSize <= bytes.size(); at += kNameRecordSize) {
        NameRecordBytes& record = result.records.emplace_back();
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kNameRecordSize, record.begin());
    }
    return result;
}

std::vector<std::uint8_t> inventoryBytes(const std::vector<NameRecordBytes>& records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * kNameRecordSize);
    for (const NameRecordBytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

InventoryNames readInventory(const char* file) {
    InventoryRecords read = readInventoryRecords(file);
    InventoryNames result;
    result.failure = std::move(read.failure);
    result.cutShort = read.cutShort;
    for (const NameRecordBytes& record : read.records) result.names.push_back(decodeNameRecord(record));
    return result;
}

// A read failure is not reported here; the search covers whatever names were read.
bool inventoryNames(const char* file, std::string_view name) {
    const std::vector<std::string> names = readInventory(file).names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

void listInventory(const std::vector<std::string>& names) {
    // Numbering starts at 0, the same numbers chooseInventoryEntry accepts.
    for (std::size_t k = 0; k < names.size(); ++k) {
        platform::lineEnd();
        platform::writeText("     ");
        platform::writeText(names[k]);
        platform::writeText(" ... ");
        platform::writeInt(static_cast<long>(k));
    }
    platform::lineEnd();
}

std::int16_t chooseInventoryEntry(platform::ScreenText prompt, std::int16_t start, std::size_t count) {
    // The limit keeps the largest choice at 32767, the int16_t maximum. A count of 0 would give
    // the range 0..-1, so callers must rule out an empty list first.
    const long last = static_cast<long>(std::min<std::size_t>(count, 32768)) - 1;
    platform::writeText(prompt);
    std::int16_t k = start;
    common::readIntInRange(2, k, 0, static_cast<int>(last));
    return k;
}

}  // namespace collage
