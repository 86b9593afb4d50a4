#include "collage/inventory.hpp"

#include <algorithm>
#include <optional>

#include "collage/records.hpp"
#include "common/console_dialogue.hpp"
#include "common/file_store.hpp"
#include "platform/console.hpp"

namespace collage {

std::vector<NameRecordBytes> readInventoryRecords(const char* file) {
    std::vector<NameRecordBytes> records;
    const std::optional<std::vector<std::uint8_t>> bytes = common::readWholeFile(file);
    if (!bytes) return records;
    for (std::size_t at = 0; at + kNameRecordSize <= bytes->size(); at += kNameRecordSize) {
        NameRecordBytes& record = records.emplace_back();
        std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(at), kNameRecordSize, record.begin());
    }
    return records;
}

void writeInventoryRecords(const char* file, const std::vector<NameRecordBytes>& records) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * kNameRecordSize);
    for (const NameRecordBytes& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
    common::storeFile(file, bytes);
}

std::vector<std::string> readInventory(const char* file) {
    std::vector<std::string> names;
    for (const NameRecordBytes& record : readInventoryRecords(file)) names.push_back(decodeNameRecord(record));
    return names;
}

void writeInventory(const char* file, const std::vector<std::string>& names) {
    std::vector<NameRecordBytes> records;
    for (const std::string& name : names) records.push_back(encodeNameRecord(name));
    writeInventoryRecords(file, records);
}

void appendToInventory(const char* file, const std::string& name) {
    std::vector<NameRecordBytes> records = readInventoryRecords(file);
    records.push_back(encodeNameRecord(name));
    writeInventoryRecords(file, records);
}

void listInventory(const std::vector<std::string>& names) {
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
    const long last = static_cast<long>(std::min<std::size_t>(count, 32768)) - 1;
    platform::writeText(prompt);
    std::int16_t k = start;
    common::readIntInRange(2, k, 0, static_cast<int>(last));
    return k;
}

}  // namespace collage
