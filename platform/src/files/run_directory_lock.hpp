// What every run of a program sets up before the program itself starts: the
// current directory taken for this program alone, and file-size limits made
// into write errors.
#pragma once

#include <string>
#include <string_view>

#include "platform/device.hpp"
#include "platform/run.hpp"

namespace platform {

// The exit status of a program that found its directory in use (that of a
// failed file operation).
inline constexpr int kDirectoryInUseStatus = 2;

// Who holds a directory's lock, as far as it can be told.
struct LockHolder {
    std::string program;     // the name in the lock file; empty when none can be read
    bool otherUser = false;  // the lock file cannot be opened or is no file (a directory)
};

// Two programs in one directory would overwrite each other's scratch files
// ("screen0", "oldints", ...), so a program locks its directory for its
// whole run. The lock is an advisory lock of the open lock file: the system
// drops it when the program ends in any way, so no stale lock survives a
// crash. Only a directory where there is no lock file and none can be made
// (read-only) is not locked: nothing can be written there anyway, and every
// write reports so. Anything else at the lock file's name that cannot be
// locked (a directory, a file of another user we may not open) means the
// directory is in use: it never switches the lock off.
class DirectoryLock {
public:
    DirectoryLock() = default;
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    // Takes the lock of the current directory for `programName`. False when
    // another run holds it (or may hold it); `holder` then tells who.
    bool acquire(std::string_view programName, LockHolder& holder);
    void release();

private:
    int fd_ = -1;
};

// Ignores SIGXFSZ, so that a write beyond a file-size limit fails with EFBIG
// and is reported like every other write error instead of killing the
// program without a word.
void reportFileSizeLimitsAsErrors();

// Takes the directory lock for the run; when another program holds it, says
// so on the text console and on standard error (in the window the user
// reads it and presses a key) and returns false. Nothing else is touched.
bool lockDirectoryForRun(Device& device, DirectoryLock& lock, std::string_view programName);

// That message alone, for a lock held elsewhere (in the browser: by another
// tab, through the browser's locks).
void tellDirectoryInUse(Device& device, const LockHolder& holder);

}  // namespace platform
