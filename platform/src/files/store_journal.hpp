// The journal of a store of several files: what the store is about to
// rename, written (synced, under its own name) before the first rename, so
// that the next program that takes the directory can finish the renames a
// kill cut short, or knows that none of them has begun.
//
// The journal is a few text lines: a head line, the number of entries, one
// line per file (how it is renamed, the size and checksum of its bytes, the
// temporary's name and the file's name, both in hexadecimal so that any
// byte of a name survives), and the checksum of everything before it. Only
// names in the directory itself are taken: a temporary's name of the store's
// form, a file name without "/" that is none of the programs' own files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::detail {

struct JournalEntry {
    std::string temporary;  // ".fraktal-store-XXXXXX"
    std::string target;     // the file's name
    bool replace = true;    // false: the rename must not replace a file at the name
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

// The checksum of a file's bytes (64-bit FNV-1a).
std::uint64_t journalChecksum(std::span<const std::uint8_t> bytes);

// True when `name` may stand as a file's name in a journal.
bool journalTargetName(std::string_view name);

std::string journalText(std::span<const JournalEntry> entries);

// The entries of a journal; nullopt for anything that is not a complete,
// undamaged journal of names it may take.
std::optional<std::vector<JournalEntry>> parseJournal(std::string_view text);

// The most files a journal names: a store of more has none.
inline constexpr std::size_t kMaxJournalEntries = 256;
// The longest journal read: room for the most files with the longest names
// (a journal of a few files is a few hundred bytes).
inline constexpr std::size_t kMaxJournalBytes = 1 << 20;

}  // namespace platform::detail
