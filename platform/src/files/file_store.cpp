// Whole-file stores through synced temporaries and renames, and whole-file
// reads of regular files only.
#include "platform/file_store.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "current_device.hpp"
#include "files/file_calls.hpp"
#include "files/store_journal.hpp"
#include "platform/storage.hpp"

namespace platform {
namespace detail {
namespace {

int makeTemporary(char* pattern) { return ::mkostemp(pattern, O_CLOEXEC); }

int renameNoReplace(const char* from, const char* to) {
#ifdef __EMSCRIPTEN__
    // The browser's files have one writer, the page's one program, and its
    // runtime has neither the no-replace rename nor hard links.
    struct stat existing {};
    if (::lstat(to, &existing) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
#else
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A system or file system without the no-replace rename: a hard link
    // fails on an existing name as well.
    if (::link(from, to) != 0) return -1;
    ::unlink(from);
    return 0;
#endif
}

void syncDirectory(const char* directory) {
    const int fd = ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileCalls systemFileCalls() {
    return FileCalls{makeTemporary, ::write,         ::fchmod, ::fsync,      ::close,
                     ::rename,      renameNoReplace, ::unlink, syncDirectory};
}

FileCalls& fileCalls() {
    static FileCalls calls = systemFileCalls();
    return calls;
}

}  // namespace detail

namespace {

// Short and fixed, so that it fits beside names of any allowed length, and
// hidden, so that it never looks like one of the user's files.
constexpr std::string_view kTemporaryStem = ".fraktal-store-";
static_assert(kTemporaryStem.substr(0, kOwnFilePrefix.size()) == kOwnFilePrefix);
constexpr std::size_t kTemporarySuffixLength = 6;

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The pattern of a temporary beside `path`.
std::string temporaryPattern(const std::string& path) {
    std::string pattern = path.find('/') == std::string::npos ? std::string() : directoryOf(path) + "/";
    pattern += kTemporaryStem;
    pattern.append(kTemporarySuffixLength, 'X');
    return pattern;
}

// The usual permissions of a new file; mkstemp makes it private.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes one temporary file and brings it to the disk; its name, or the
// error number.
int writeTemporary(const FileToStore& file, mode_t mode, std::string& temporary) {
    const detail::FileCalls& calls = detail::fileCalls();
    std::string pattern = temporaryPattern(file.path);
    const int fd = calls.makeTemporary(pattern.data());
    if (fd < 0) return errno;
    temporary = pattern;
    int error = 0;
    std::size_t done = 0;
    while (error == 0 && done < file.bytes.size()) {
        const ssize_t written = calls.write(fd, file.bytes.data() + done, file.bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0)
            error = written < 0 ? errno : ENOSPC;
        else
            done += static_cast<std::size_t>(written);
    }
    if (error == 0 && calls.setMode(fd, mode) != 0) error = errno;
    if (error == 0 && calls.sync(fd) != 0) error = errno;
    if (calls.close(fd) != 0 && error == 0) error = errno;
    return error;
}

// Refusals that can be told before anything is written: a directory at the
// name, or (never overwriting) any file at all. `exists`: a file is there.
int checkTarget(const std::string& path, Overwrite overwrite, bool& exists) {
    struct stat info {};
    exists = false;
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    exists = true;
    if (overwrite == Overwrite::never) return EEXIST;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    // In a folder with the sticky bit (one shared by several users) only
    // the file's owner may replace it: a rename over another user's file
    // would fail after the others of the store.
    const uid_t me = ::geteuid();
    struct stat folder {};
    if (me != 0 && info.st_uid != me && ::stat(directoryOf(path).c_str(), &folder) == 0 &&
        (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != me)
        return EPERM;
    return 0;
}

std::uint64_t checksumOf(const FileToStore& file) { return detail::journalChecksum(file.bytes); }

// Writes the journal of the store under its own name and brings it to the
// disk: from here on the store counts as made. 0 or the error number.
int writeJournal(std::span<const FileToStore> files, const std::vector<std::string>& temporaries, Overwrite overwrite,
                 mode_t mode) {
    const detail::FileCalls& calls = detail::fileCalls();
    std::vector<detail::JournalEntry> entries;
    for (std::size_t k = 0; k < files.size(); ++k)
        entries.push_back({temporaries[k], files[k].path, overwrite == Overwrite::replace, files[k].bytes.size(),
                           checksumOf(files[k])});
    const std::string text = detail::journalText(entries);
    const FileToStore journal{kStoreJournalFile, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}};
    std::string temporary;
    int error = writeTemporary(journal, mode, temporary);
    if (error == 0 && calls.rename(temporary.c_str(), kStoreJournalFile) != 0) error = errno;
    if (error != 0) {
        if (!temporary.empty()) calls.remove(temporary.c_str());
        return error;
    }
    calls.syncDirectory(".");
    return 0;
}

// True when the file `name` (not followed if it is a link) is a regular
// file holding exactly the bytes the journal entry describes.
bool holdsBytesOf(const std::string& name, const detail::JournalEntry& entry) {
    int error = 0;
    std::uint64_t size = 0;
    const int fd = openRegularFile(name, O_RDONLY | O_NOFOLLOW, error, &size);
    if (fd < 0) return false;
    std::vector<std::uint8_t> bytes;
    bool read = size == entry.size;
    if (read) {
        bytes.resize(static_cast<std::size_t>(size));
        std::size_t got = 0;
        while (read && got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                read = false;
            else
                got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return read && detail::journalChecksum(bytes) == entry.checksum;
}

bool present(const std::string& name) {
    struct stat info {};
    return ::lstat(name.c_str(), &info) == 0;
}

// The entries of the journal in the current directory; nullopt when there
// is none or it is no complete journal. `found`: something is at its name.
std::optional<std::vector<detail::JournalEntry>> readJournal(bool& found) {
    found = present(kStoreJournalFile);
    if (!found) return std::nullopt;
    int error = 0;
    std::uint64_t size = 0;
    const int fd = openRegularFile(kStoreJournalFile, O_RDONLY | O_NOFOLLOW, error, &size);
    if (fd < 0) return std::nullopt;
    std::string text;
    if (size <= detail::kMaxJournalBytes) {
        text.resize(static_cast<std::size_t>(size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    if (size > detail::kMaxJournalBytes || text.size() != size) return std::nullopt;
    return detail::parseJournal(text);
}

}  // namespace

StoreResult storeFiles(std::span<const FileToStore> files, Overwrite overwrite) {
    const detail::FileCalls& calls = detail::fileCalls();
    std::vector<char> existing(files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        bool exists = false;
        if (const int error = checkTarget(files[k].path, overwrite, exists); error != 0) return {error, k};
        existing[k] = exists;
    }
    const mode_t mode = newFileMode();
    std::vector<std::string> temporaries(files.size());
    const auto removeTemporary = [&](std::size_t k) {
        if (!temporaries[k].empty()) calls.remove(temporaries[k].c_str());
    };
    for (std::size_t k = 0; k < files.size(); ++k) {
        if (const int error = writeTemporary(files[k], mode, temporaries[k]); error != 0) {
            for (std::size_t j = 0; j <= k; ++j) removeTemporary(j);
            return {error, k};
        }
    }
    // Every file is on the disk. Several files in the current directory
    // get the journal that makes their renames one step: a kill from here
    // on is finished by the next start.
    const bool journaled = files.size() > 1 && files.size() <= detail::kMaxJournalEntries &&
                           std::none_of(files.begin(), files.end(), [](const FileToStore& file) {
                               return file.path.find('/') != std::string::npos;
                           });
    if (journaled) {
        if (const int error = writeJournal(files, temporaries, overwrite, mode); error != 0) {
            for (std::size_t k = 0; k < files.size(); ++k) removeTemporary(k);
            return {error, 0};
        }
    }
    // The new names first, then the files that are replaced: as long as no
    // old file is replaced, a failed rename is undone by removing the new
    // names again.
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < files.size(); ++k)
        if (!existing[k]) order.push_back(k);
    for (std::size_t k = 0; k < files.size(); ++k)
        if (existing[k]) order.push_back(k);
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::size_t k = order[n];
        const char* from = temporaries[k].c_str();
        const char* to = files[k].path.c_str();
        const int renamed = overwrite == Overwrite::replace ? calls.rename(from, to) : calls.renameNoReplace(from, to);
        if (renamed == 0) continue;
        const int error = errno;
        const bool replacedOne = n > 0 && existing[order[n - 1]];
        if (!replacedOne) {
            for (std::size_t j = 0; j < n; ++j) calls.remove(files[order[j]].path.c_str());
            for (std::size_t j = n; j < order.size(); ++j) removeTemporary(order[j]);
            if (journaled) calls.remove(kStoreJournalFile);
        } else if (!journaled) {
            for (std::size_t j = n; j < order.size(); ++j) removeTemporary(order[j]);
        }
        // (Else an old file is replaced already: the journal and the
        // remaining temporaries stay, and the next start finishes the store.)
        return {error, k};
    }
    std::vector<std::string> directories;
    for (const FileToStore& file : files) {
        const std::string directory = directoryOf(file.path);
        bool seen = false;
        for (const std::string& d : directories) seen = seen || d == directory;
        if (!seen) directories.push_back(directory);
    }
    for (const std::string& directory : directories) calls.syncDirectory(directory.c_str());
    if (journaled) {
        calls.remove(kStoreJournalFile);
        calls.syncDirectory(".");
    }
    // In the browser the files are kept only once they reached the page's
    // persistent storage.
    if (const int error = filesStored(); error != 0) return {error, 0};
    return {};
}

int storeFile(const std::string& path, std::span<const std::uint8_t> bytes, Overwrite overwrite) {
    const FileToStore file{path, bytes};
    return storeFiles(std::span(&file, 1), overwrite).error;
}

int openRegularFile(const std::string& path, int flags, int& error, std::uint64_t* size) {
    // Without blocking, so that a FIFO is refused at once instead of waiting
    // for a writer.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        error = errno;
        if (error == ENOENT) detail::noteMissingFile(path);
        return -1;
    }
    struct stat info {};
    error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = kNotARegularFile;
    else if (const int status = ::fcntl(fd, F_GETFL); status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        return -1;
    }
    if (size != nullptr) *size = static_cast<std::uint64_t>(info.st_size);
    return fd;
}

WholeFile readWholeFile(const std::string& path, std::uint64_t maxBytes) {
    WholeFile result;
    const int fd = openRegularFile(path, O_RDONLY, result.error, &result.size);
    if (fd < 0) return result;
    result.opened = true;
    if (result.size > maxBytes) {
        ::close(fd);
        result.error = EFBIG;
        return result;
    }
    // Up to the size found, and on if the file grew meanwhile.
    std::vector<std::uint8_t>& bytes = result.bytes;
    bytes.resize(static_cast<std::size_t>(result.size));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() >= maxBytes) {
                // At the limit: one byte more means the file grew past it.
                std::uint8_t more = 0;
                ssize_t n;
                do n = ::read(fd, &more, 1);
                while (n < 0 && errno == EINTR);
                if (n != 0) result.error = n > 0 ? EFBIG : errno;
                break;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, bytes.size() + 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = errno;
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    if (result.error != 0) bytes.clear();
    result.size = got;
    return result;
}

bool currentDirectoryReadOnly() {
    std::string probe = temporaryPattern("probe");
    const int fd = ::mkstemp(probe.data());
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

bool isStoreTemporaryName(std::string_view name) {
    return name.size() == kTemporaryStem.size() + kTemporarySuffixLength &&
           name.substr(0, kTemporaryStem.size()) == kTemporaryStem;
}

bool isOwnFileName(std::string_view name) { return name.substr(0, kOwnFilePrefix.size()) == kOwnFilePrefix; }

void removeStoreTemporaries() {
    // Those a journal names stay: the next start may still finish it.
    bool found = false;
    const std::optional<std::vector<detail::JournalEntry>> journal = readJournal(found);
    const auto named = [&](std::string_view name) {
        if (!journal) return false;
        return std::any_of(journal->begin(), journal->end(),
                           [&](const detail::JournalEntry& entry) { return entry.temporary == name; });
    };
    DIR* directory = ::opendir(".");
    if (directory == nullptr) return;
    while (const dirent* entry = ::readdir(directory)) {
        if (!isStoreTemporaryName(entry->d_name) || named(entry->d_name)) continue;
        struct stat info {};
        // Only files: a link of that name is removed too, never followed.
        if (::lstat(entry->d_name, &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(entry->d_name);
    }
    ::closedir(directory);
}

void finishInterruptedStores() {
    const detail::FileCalls& calls = detail::fileCalls();
    bool found = false;
    const std::optional<std::vector<detail::JournalEntry>> journal = readJournal(found);
    bool keep = false;
    if (journal) {
        // Each file is either still in its complete temporary or renamed
        // already (its name holds its bytes); anything else means a
        // damaged journal or files, and nothing is renamed.
        std::vector<char> pending;
        bool complete = true;
        for (const detail::JournalEntry& entry : *journal) {
            const bool waiting = holdsBytesOf(entry.temporary, entry);
            complete = complete && (waiting || (!present(entry.temporary) && holdsBytesOf(entry.target, entry)));
            pending.push_back(waiting);
        }
        for (std::size_t k = 0; complete && k < journal->size(); ++k) {
            if (!pending[k]) continue;
            const detail::JournalEntry& entry = (*journal)[k];
            const char* from = entry.temporary.c_str();
            const char* to = entry.target.c_str();
            if ((entry.replace ? calls.rename(from, to) : calls.renameNoReplace(from, to)) == 0) continue;
            // A directory where nothing can be changed now: the next start
            // tries again. Anything else (a directory at the name, a file
            // that came meanwhile) cannot be finished.
            keep = keep || errno == EROFS || errno == EACCES || errno == EPERM;
        }
        if (complete) calls.syncDirectory(".");
    }
    if (found && !keep) {
        // Not followed: a link or anything else at the name only goes.
        struct stat info {};
        if (::lstat(kStoreJournalFile, &info) == 0 && !S_ISDIR(info.st_mode)) {
            calls.remove(kStoreJournalFile);
            calls.syncDirectory(".");
        }
    }
    removeStoreTemporaries();
}

}  // namespace platform
