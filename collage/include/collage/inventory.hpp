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

// The records as they stand in the file (empty when it does not exist); an
// incomplete record at the end is left out.
std::vector<NameRecordBytes> readInventoryRecords(const char* file);
void writeInventoryRecords(const char* file, const std::vector<NameRecordBytes>& records);

// The names of the inventory (code page 437); empty when the file does not
// exist. An incomplete record at the end is not a name.
std::vector<std::string> readInventory(const char* file);

// Stores the inventory anew (crash-safe, see file_store.hpp).
void writeInventory(const char* file, const std::vector<std::string>& names);

// Appends the name at the end; a missing inventory is created with it.
void appendToInventory(const char* file, const std::string& name);

// Each entry on a line of its own: "     ", the name, " ... ", its number;
// then the line is ended.
void listInventory(const std::vector<std::string>& names);

// The prompt with a field of width 2 starting at `start`, asked until the
// number is one of the inventory's (0..count-1).
std::int16_t chooseInventoryEntry(platform::ScreenText prompt, std::int16_t start, std::size_t count);

}  // namespace collage
