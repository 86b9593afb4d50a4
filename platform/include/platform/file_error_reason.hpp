// The reason of a failed file operation in German, for the error reports.
#pragma once

#include <string>

namespace platform {

// Not a system error number: the file is a device, a pipe or a socket where
// a whole file or a record file must be a regular file.
inline constexpr int kNotARegularFile = -1;

// The reason for errno `errnum` (or kNotARegularFile) in German, as UTF-8;
// empty for 0. Every error number that file operations can return has its
// own text; any other reads "Systemfehler Nummer N".
std::string fileErrorReason(int errnum);

}  // namespace platform
