// The directory lock of a program run and the file-size signal.
#include "files/run_directory_lock.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/notice_screen.hpp"
#include "platform/file_store.hpp"
#include "platform/keyboard.hpp"

namespace platform {

namespace {

std::string readHolder(int fd) {
    char bytes[64];
    const ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
    if (n <= 0) return {};
    std::string name(bytes, static_cast<std::size_t>(n));
    // Only the plain characters of a program name.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    return name;
}

// The lock file, opened without following a link. A symbolic link, a pipe
// or anything else that is neither a plain file nor a directory is replaced
// by a plain file: no program ever locks one, so every program locks the
// same file. -1 with `inUse` clear: nothing is at the name and nothing can
// be made here (a read-only directory). -1 with `inUse` set: something
// stands at the name that cannot be used or replaced (a directory, a file
// we may not open): the directory counts as in use, never as unlocked.
int openLockFile(bool& inUse) {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    inUse = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(kDirectoryLockFile, O_RDWR | O_CREAT | flags, 0666);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            // A file we may only read locks as well; a missing one that
            // cannot be made means a read-only directory.
            fd = ::open(kDirectoryLockFile, O_RDONLY | flags);
            if (fd < 0 && errno == ENOENT) return -1;
        }
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
            // Readable for every user who may enter the directory, whatever
            // the umask: another user's program can then take the lock once
            // this one has ended, instead of finding an unreadable file.
            if (info.st_uid == ::geteuid() && (info.st_mode & 0444) != 0444)
                ::fchmod(fd, (info.st_mode & 07777) | 0444);
            return fd;
        }
        if (fd >= 0) ::close(fd);
        if (::lstat(kDirectoryLockFile, &info) != 0 || S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) break;
        if (::unlink(kDirectoryLockFile) != 0) break;
    }
    inUse = true;
    return -1;
}

// Says that nothing can be stored here, before the program's first menu,
// and waits for a key; the program then runs as usual (it can show and load).
void tellReadOnlyDirectory() {
    showNotice({"Dieses Verzeichnis ist schreibgeschützt: hier kann nichts gespeichert und keine Stufe berechnet "
                "werden."},
               "Weiter mit einer Taste.");
    (void)readAnyKey(KeyPrompt::shown);
    // That key was no key of the program: its recipe begins after it.
    device().readKeys.clear();
}

}  // namespace

DirectoryLock::~DirectoryLock() { release(); }

bool DirectoryLock::acquire(std::string_view programName, LockHolder& holder) {
    release();
    holder = {};
    bool inUse = false;
    int fd = openLockFile(inUse);
    if (fd < 0) {
        holder.otherUser = inUse;
        return !inUse;  // without anything at the name nothing can be written here: no lock needed
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool held = (errno == EWOULDBLOCK);
        if (held) holder.program = readHolder(fd);
        ::close(fd);
        return !held;  // a file system without locks: go on unlocked
    }
    fd_ = fd;
    if (::ftruncate(fd_, 0) == 0) {
        const ssize_t ignored = ::pwrite(fd_, programName.data(), programName.size(), 0);
        (void)ignored;
    }
    // No store of another run can be under way here now: a store a kill
    // cut short is finished or undone, and its temporaries go.
    finishInterruptedStores();
    return true;
}

void DirectoryLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // drops the lock
    fd_ = -1;
}

void reportFileSizeLimitsAsErrors() { ::signal(SIGXFSZ, SIG_IGN); }

bool lockDirectoryForRun(Device& device, DirectoryLock& lock, std::string_view programName) {
    LockHolder holder;
    if (lock.acquire(programName, holder)) {
        if (currentDirectoryReadOnly()) tellReadOnlyDirectory();
        return true;
    }
    tellDirectoryInUse(device, holder);
    return false;
}

void tellDirectoryInUse(Device& device, const LockHolder& holder) {
    const std::string who = !holder.program.empty() ? "dem Programm \"" + holder.program + "\""
                            : holder.otherUser      ? std::string("einem anderen Benutzer")
                                                    : std::string("einem anderen Programm");
    // What a student can do from the menu: close the other window (the
    // menu starts every program in a folder of its own).
    const std::string remedy = holder.otherUser
                                   ? std::string(
                                         "Der andere Benutzer muss sein Programm zuerst beenden; dann dieses Programm "
                                         "noch einmal aus dem Menü starten.")
                                   : "Aus dem Menü gestartet: bitte zuerst " +
                                         (holder.program.empty() ? std::string("das andere Programmfenster")
                                                                 : "das andere Fenster von " + holder.program) +
                                         " schließen und dieses Programm dann noch einmal aus dem Menü starten.";
    showNotice({"Dieses Verzeichnis wird gerade von " + who + " benutzt.",
                "Zwei Programme im selben Verzeichnis würden einander die Hilfsdateien überschreiben.", remedy,
                "Aus einem Terminal gestartet: das Programm in einem anderen Verzeichnis starten."},
               "Ende mit einer Taste.");
    device.backend().acknowledgeFatalMessage(device);
}

}  // namespace platform
