// Whole files: every store of a complete file (a user's collage, picture or
// index, a screenshot) and every read of one goes through here.
//
// A store writes each file to a hidden temporary file in the file's own
// directory (".fraktal-store-XXXXXX"), writes it out to the disk and only
// then renames it over the old name. Several files stored together (a
// picture and its index entry) have all their temporaries written and synced
// before the first rename; then a small journal (".fraktal-journal") naming
// each temporary, its file and a checksum of its bytes is written and synced
// under its own name, the files are renamed, and the journal is removed.
// The journal's arrival is the store's one commit point: a kill before it
// leaves the old files (the next start removes the temporaries), a kill
// after it is finished by the next start, which renames the rest, so the
// files are the old ones or the new ones, never a new one beside an old
// one it belongs to. The rename replaces a symbolic link (or a pipe)
// standing at the name by the plain file: nothing is written through a link.
//
// Paths are as on disk (UTF-8); failures are system error numbers (errno,
// or kNotARegularFile), for fileErrorReason's German texts.
#pragma once

#include <cerrno>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error_reason.hpp"

namespace platform {

// What a store does with a file that is already at its name.
enum class Overwrite {
    replace,  // the new file takes its place
    never,    // the store fails with EEXIST; nothing at all is stored
};

struct FileToStore {
    std::string path;
    std::span<const std::uint8_t> bytes;
};

struct StoreResult {
    int error = 0;         // 0: every file is stored
    std::size_t file = 0;  // the index of the file that failed
    bool stored() const { return error == 0; }
};

// Stores the files as one. On a failure the temporaries are removed and no
// file is touched, with one exception that no check beforehand can rule
// out: a rename that fails after an old file was replaced by an earlier one
// of the same call. (The new names are renamed first, and removed again
// when a later rename fails before any old file is replaced.) The journal
// then stays for the next start to finish the store. Only files in the
// current directory (names without "/") get a journal: the next start
// looks for it there; for others a kill between two renames may still
// leave some of them.
StoreResult storeFiles(std::span<const FileToStore> files, Overwrite overwrite = Overwrite::replace);

// One file; 0 or the error number.
int storeFile(const std::string& path, std::span<const std::uint8_t> bytes, Overwrite overwrite = Overwrite::replace);

// Opens `path` with the open(2) `flags` (O_CLOEXEC is added) and keeps the
// descriptor only when it is a regular file: a FIFO is opened without
// waiting for a writer and refused, like a device or a socket
// (kNotARegularFile) and a directory (EISDIR). Returns the descriptor, in
// blocking mode, or -1 with `error` set; `size` receives the file's size.
int openRegularFile(const std::string& path, int flags, int& error, std::uint64_t* size = nullptr);

struct WholeFile {
    // 0; ENOENT when there is no file by that name; kNotARegularFile or
    // EISDIR for anything but a regular file; EFBIG when the file is longer
    // than the limit (then `size` tells how long, and nothing is read); the
    // error number of a failed read.
    int error = 0;
    bool opened = false;  // the failure (if any) came after the file was opened
    std::uint64_t size = 0;
    std::vector<std::uint8_t> bytes;
    bool missing() const { return error == ENOENT; }
};

WholeFile readWholeFile(const std::string& path, std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());

// The journal of a store of several files in the current directory, there
// from just before its first rename until its last.
inline constexpr const char* kStoreJournalFile = ".fraktal-journal";

// Finishes the stores cut short by a kill in the current directory: a store
// whose journal is there and whose files are all complete (each in its
// temporary or renamed already) is renamed to its end; a damaged journal
// (or one whose files are not all complete) goes, with nothing renamed.
// Then removes the temporaries left behind. Only for a program that holds
// the directory's lock: no store of another program can be under way there.
void finishInterruptedStores();

// Removes the temporaries of stores cut short by a kill in the current
// directory, except those a journal still names (as finishInterruptedStores
// does after it has dealt with the journal).
void removeStoreTemporaries();

// True when no file can be made in the current directory (a read-only
// directory or file system), found by making a temporary and removing it.
bool currentDirectoryReadOnly();

// True when `name` has the form of a store's temporary file name.
bool isStoreTemporaryName(std::string_view name);

// The hidden files the programs keep for themselves in a directory (the
// lock, the store temporaries, the store journal) all begin with this: a
// name of the user's (a collage, a polygon, an upload in the page) must not,
// or a program start would take it for one of its own and remove it.
inline constexpr std::string_view kOwnFilePrefix = ".fraktal-";
// True when `name` (a file name, without directory) begins with kOwnFilePrefix.
bool isOwnFileName(std::string_view name);

}  // namespace platform
