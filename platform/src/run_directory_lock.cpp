// The directory lock of a program run and the file-size signal.
#include "run_directory_lock.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"

namespace platform {

namespace {

// Reads at offset 0 without moving the file position, and takes at most 64 bytes, so a longer name
// is cut. An empty file and a read error both give an empty name.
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

}  // namespace

DirectoryLock::~DirectoryLock() { release(); }

bool DirectoryLock::acquire(std::string_view programName, std::string& holder) {
    // A flock lock belongs to the open file, so a lock still held by this object would make its
    // own second attempt fail.
    release();
    holder.clear();
    // O_CLOEXEC keeps the descriptor, and with it the lock, out of programs started by exec;
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from waiting on a FIFO.
    int fd = ::open(kDirectoryLockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    // flock needs no write access, so a lock file that can only be read still serves.
    if (fd < 0) fd = ::open(kDirectoryLockFile, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return true;  // nothing can be written here: no lock needed
    int result;
    do {
        // LOCK_NB makes a held lock fail at once with EWOULDBLOCK; only an interrupted call is
        // repeated.
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first, because readHolder and close may change errno.
        const bool held = (errno == EWOULDBLOCK);
        if (held) holder = readHolder(fd);
        ::close(fd);
        return !held;  // a file system without locks: go on unlocked
    }
    fd_ = fd;
    // Done only with the lock in hand, so a refused program leaves the holder's name intact.
    // Cutting the file first removes the tail of a longer old name. The name only serves the
    // message: if writing it fails, the lock still counts.
    if (::ftruncate(fd_, 0) == 0) {
        const ssize_t ignored = ::pwrite(fd_, programName.data(), programName.size(), 0);
        (void)ignored;
    }
    return true;
}

void DirectoryLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // drops the lock
    // Makes a repeated release do nothing, as when the destructor follows an explicit call.
    fd_ = -1;
}

void reportFileSizeLimitsAsErrors() { ::signal(SIGXFSZ, SIG_IGN); }

bool lockDirectoryForRun(Device& device, DirectoryLock& lock, std::string_view programName) {
    std::string holder;
    if (lock.acquire(programName, holder)) return true;
    const std::string who = holder.empty() ? std::string("einem anderen Programm") : "dem Programm \"" + holder + "\"";
    const std::string lines[] = {
        " Dieses Verzeichnis wird gerade von " + who + " benutzt.",
        " Zwei Programme im selben Verzeichnis würden einander die Hilfsdateien",
        " überschreiben. Bitte das andere Programm zuerst beenden oder dieses",
        " Programm in einem anderen Verzeichnis starten.",
    };
    showText();
    clearText();
    lineEnd();
    for (const std::string& line : lines) {
        // The console takes code page 437, while standard error gets the same line as UTF-8.
        writeText(toCp437(line));
        lineEnd();
        std::cerr << line << '\n';
    }
    std::cerr.flush();
    device.backend().acknowledgeFatalMessage(device);
    return false;
}

}  // namespace platform
