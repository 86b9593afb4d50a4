// The inventories "Collagen" and "Polygone": one name record per stored
// collage or polygon, in the order of storing; the record number (from 0) is
// the number the dialogues show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collage/records.hpp"
#include "platform/screen_text.hpp"

namespace collage {

// The records as they stand in the file (none when it does not exist); an
// incomplete record at the end is left out. `failure`: the report line when
// the file cannot be read (a pipe or a device, a read error).
struct InventoryRecords {
    std::vector<NameRecordBytes> records;
    std::string failure;
    bool cutShort = false;  // the file ends in part of a record (the next store drops it)
};
InventoryRecords readInventoryRecords(const char* file);
// The bytes of an inventory file of these records.
std::vector<std::uint8_t> inventoryBytes(const std::vector<NameRecordBytes>& records);

// The names of the inventory (code page 437), as readInventoryRecords.
struct InventoryNames {
    std::vector<std::string> names;
    std::string failure;
    bool cutShort = false;
};
InventoryNames readInventory(const char* file);

// True when the inventory lists the name (false when it cannot be read).
bool inventoryNames(const char* file, std::string_view name);

// Each entry on a line of its own: "     ", the name, " ... ", its number;
// then the line is ended.
void listInventory(const std::vector<std::string>& names);

// The prompt with a field of width 2 starting at `start`, asked until the
// number is one of the inventory's (0..count-1).
std::int16_t chooseInventoryEntry(platform::ScreenText prompt, std::int16_t start, std::size_t count);

}  // namespace collage
