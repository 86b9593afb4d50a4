/*
 * Hands the caller's writer a uniquely named sibling of the target and lets it take the target's
 * name only once writing, flushing, syncing and closing have all succeeded. Failures after the
 * temporary exists unlink it, so the caller has nothing to remove.
 */
#include "atomic_file.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace platform::detail {

namespace {

// Moves the finished temporary file to its name without replacing anything.
PublishResult moveNoReplace(const std::string& temporary, const std::string& path) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return PublishResult::written;
    }
    if (errno == EEXIST) return PublishResult::exists;
    // EINVAL or ENOSYS means the flag or the call is not supported here, so the link below is
    // tried; other errors are final.
    if (errno != EINVAL && errno != ENOSYS) return PublishResult::failed;
    // A file system without the no-replace rename: a hard link fails on an
    // existing name as well.
    if (::link(temporary.c_str(), path.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return PublishResult::written;
    }
    return errno == EEXIST ? PublishResult::exists : PublishResult::failed;
}

}  // namespace

PublishResult writeFileAtomically(const std::string& path, bool replace, const std::function<bool(std::FILE*)>& write) {
    std::error_code error;
    // Spares the writing when the name is already taken; a file that appears later is still caught
    // by moveNoReplace.
    if (!replace && std::filesystem::exists(path, error)) return PublishResult::exists;

    std::string pattern = path + ".tmp-XXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) return PublishResult::failed;
    const std::string temporary(name.data());

    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        ::close(descriptor);
        ::unlink(temporary.c_str());
        return PublishResult::failed;
    }
    const bool wrote = write(file);
    // fflush must come first: fsync sees only what has left the stdio buffer.
    const bool flushed = std::fflush(file) == 0 && ::fsync(descriptor) == 0;
    // Runs after a failed write too, since it also releases the descriptor.
    const bool closed = std::fclose(file) == 0;
    if (!wrote || !flushed || !closed) {
        ::unlink(temporary.c_str());
        return PublishResult::failed;
    }
    // mkstemp makes the file private; give it the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temporary.c_str(), 0666 & ~mask);

    PublishResult result = PublishResult::written;
    if (replace) {
        if (std::rename(temporary.c_str(), path.c_str()) != 0) result = PublishResult::failed;
    } else {
        result = moveNoReplace(temporary, path);
    }
    if (result != PublishResult::written) ::unlink(temporary.c_str());
    return result;
}

}  // namespace platform::detail
