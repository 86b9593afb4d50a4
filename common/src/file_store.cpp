#include "common/file_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/fatal_error.hpp"
#include "platform/cp437.hpp"

namespace common {
namespace {

// Short and fixed, so that it fits beside names of any allowed length, and
// hidden, so that it never looks like one of the user's files.
constexpr const char* kTemporaryPattern = ".fraktal-store-XXXXXX";

[[noreturn]] void failStore(const std::string& name, const std::string& temporary, int error) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    reportIoError("Schreiben", name, error);
}

}  // namespace

void storeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    std::string pattern = kTemporaryPattern;
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) failStore(name, "", errno);
    const std::string temporary = pattern;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            failStore(name, temporary, error);
        }
        done += static_cast<std::size_t>(written);
    }
    // mkstemp makes the file private; give it the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        failStore(name, temporary, error);
    }
    if (::close(fd) != 0) failStore(name, temporary, errno);
    if (std::rename(temporary.c_str(), platform::fromCp437(name).c_str()) != 0) failStore(name, temporary, errno);
}

}  // namespace common
