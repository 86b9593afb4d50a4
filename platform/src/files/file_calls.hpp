// The system calls of a whole-file store, behind one table, so that a test
// can see their order (the data on the disk before the rename) and make any
// of them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform::detail {

struct FileCalls {
    int (*makeTemporary)(char* pattern);  // mkstemp: creates and opens the file
    ssize_t (*write)(int fd, const void* bytes, std::size_t count);
    int (*setMode)(int fd, mode_t mode);
    int (*sync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*renameNoReplace)(const char* from, const char* to);  // EEXIST when `to` is there
    int (*remove)(const char* path);
    void (*syncDirectory)(const char* directory);  // best effort: makes the renames last
};

// The calls every store makes; the system's unless a test has replaced some.
FileCalls& fileCalls();
// The system's calls.
FileCalls systemFileCalls();

}  // namespace platform::detail
