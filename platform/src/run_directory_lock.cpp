// The directory lock of a program run and the file-size signal.
#include "run_directory_lock.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/file_store.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"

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

// The lock file, opened without following a link: a symbolic link (or
// anything else that is no plain file) in its place is replaced by a plain
// file, so that every program locks the same file.
int openLockFile() {
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(kDirectoryLockFile, O_RDWR | O_CREAT | flags, 0666);
        if (fd < 0 && errno != ELOOP) fd = ::open(kDirectoryLockFile, O_RDONLY | flags);
        struct stat info {};
        if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
        if (fd >= 0) ::close(fd);
        if (fd < 0 && errno != ELOOP) return -1;
        if (::unlink(kDirectoryLockFile) != 0) return -1;
    }
    return -1;
}

// Says that nothing can be stored here, before the program's first menu,
// and waits for a key; the program then runs as usual (it can show and load).
void tellReadOnlyDirectory() {
    const std::string line =
        "Dieses Verzeichnis ist schreibgeschützt: hier kann nichts gespeichert und keine Stufe berechnet werden.";
    showText();
    clearText();
    lineEnd();
    // Broken between words: the console has 80 columns.
    const std::string bytes = toCp437(line);
    const std::size_t cut = bytes.rfind(' ', static_cast<std::size_t>(kTextColumns) - 1);
    writeText(bytes.substr(0, cut));
    lineEnd();
    writeText(bytes.substr(cut + 1));
    lineEnd();
    std::cerr << line << std::endl;
    (void)readKey();
}

}  // namespace

DirectoryLock::~DirectoryLock() { release(); }

bool DirectoryLock::acquire(std::string_view programName, std::string& holder) {
    release();
    holder.clear();
    int fd = openLockFile();
    if (fd < 0) return true;  // nothing can be written here: no lock needed
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool held = (errno == EWOULDBLOCK);
        if (held) holder = readHolder(fd);
        ::close(fd);
        return !held;  // a file system without locks: go on unlocked
    }
    fd_ = fd;
    if (::ftruncate(fd_, 0) == 0) {
        const ssize_t ignored = ::pwrite(fd_, programName.data(), programName.size(), 0);
        (void)ignored;
    }
    // No store of another run can be under way here now: what a killed run
    // left behind goes.
    removeStoreTemporaries();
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
    if (lock.acquire(programName, holder)) {
        if (currentDirectoryReadOnly()) tellReadOnlyDirectory();
        return true;
    }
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
        writeText(toCp437(line));
        lineEnd();
        std::cerr << line << '\n';
    }
    std::cerr.flush();
    device.backend().acknowledgeFatalMessage(device);
    return false;
}

}  // namespace platform
