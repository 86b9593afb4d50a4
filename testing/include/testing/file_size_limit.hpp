// A limit on the size of the files the test process writes, for the tests of
// disks that fill up while a program writes: a write beyond it fails with
// EFBIG (the programs ignore SIGXFSZ), for root too. The old limit comes
// back at the end of the scope.
#pragma once

#include <sys/resource.h>

#include <algorithm>

namespace fractal_testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
        rlimit limited = previous_;
        limited.rlim_cur = std::min(bytes, previous_.rlim_max);
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        if (ok_) ::setrlimit(RLIMIT_FSIZE, &previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool set() const { return ok_; }

private:
    rlimit previous_{};
    bool ok_ = false;
};

}  // namespace fractal_testing
