// The one way a program stops on a failed file operation: a German message
// naming the operation, the file and the system's reason, on the text
// console and on standard error; in the window the user presses a key; the
// exit status is non-zero.
#pragma once

#include <string_view>

namespace common {

inline constexpr int kIoErrorStatus = 2;

// operation: what failed, in German ("Öffnen", "Lesen", "Schreiben", ...),
// as UTF-8. errnum: the system's errno (0 when there is none).
[[noreturn]] void reportIoError(std::string_view operation, std::string_view fileName, int errnum);

// Reading a record that is not there (behind the end of the file).
[[noreturn]] void reportReadPastEnd(std::string_view fileName);

// A number too large (or not a number) for the 6-byte real being written.
[[noreturn]] void reportRealOverflow(std::string_view fileName);

}  // namespace common
