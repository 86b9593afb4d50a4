// Writing a file so that it appears complete or not at all: the content goes
// to a temporary file in the same directory, which is then moved into place.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace platform::detail {

enum class PublishResult { written, exists, failed };

// `write` fills the open temporary file and returns whether it succeeded.
// With replace == false an existing file at `path` is never touched and the
// result is `exists`.
PublishResult writeFileAtomically(const std::string& path, bool replace, const std::function<bool(std::FILE*)>& write);

}  // namespace platform::detail
