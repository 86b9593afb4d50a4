#include "collage/file_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/fatal_error.hpp"
#include "common/file_error_reason.hpp"
#include "platform/cp437.hpp"

namespace collage {
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& name) {
    // Without blocking, so that a FIFO is refused at once instead of waiting
    // for a writer; only a regular file is read (a device such as /dev/zero
    // would never end).
    const int fd = ::open(platform::fromCp437(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        common::reportIoError("Öffnen", name, errno);
    }
    struct stat info {};
    int refusal = 0;
    if (::fstat(fd, &info) != 0)
        refusal = errno;
    else if (S_ISDIR(info.st_mode))
        refusal = EISDIR;
    else if (!S_ISREG(info.st_mode))
        refusal = common::kNotARegularFile;
    if (refusal != 0) {
        ::close(fd);
        common::reportIoError("Öffnen", name, refusal);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            common::reportIoError("Lesen", name, error);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

}  // namespace collage
