// The one way a program stops on a failed file operation: a German message
// naming the operation, the file and the system's reason, on the text
// console and on standard error; in the window the user presses a key; the
// exit status is non-zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace common {

inline constexpr int kIoErrorStatus = 2;

// operation: what failed, in German ("Öffnen", "Lesen", "Schreiben", ...),
// as UTF-8. errnum: the system's errno (0 when there is none).
[[noreturn]] void reportIoError(std::string_view operation, std::string_view fileName, int errnum);

// Reading a record that is not there (behind the end of the file).
[[noreturn]] void reportReadPastEnd(std::string_view fileName);

// A number too large (or not a number) for the 6-byte real being written.
[[noreturn]] void reportRealOverflow(std::string_view fileName);

// The line of that report without ending the program, in code page 437:
// " Ein-/Ausgabefehler beim <operation> der Datei "<name>": <reason>", for a
// failure the program survives (a store the user asked for, a file that
// cannot be loaded).
std::string ioErrorMessage(std::string_view operation, std::string_view fileName, int errnum);

// Writes a line of such a report (code page 437) on the console as
// common::writeLine does: broken between words, every continuation line
// starting with a blank like the first.
void writeReportLine(std::string_view bytes);

// A failed file operation while a SurvivableFileFaults lives: the reports
// above throw this (with their line, code page 437) instead of ending the
// program, and the code that set up the scope tells the user and goes on.
struct FileFault {
    std::string message;
    // The same without its headline ("Ein-/Ausgabefehler beim "), for a
    // row that already says what failed: "Schreiben der Datei "screen0":
    // Kein Platz auf dem Gerät".
    std::string brief;
};

// Records written as a by-product of a drawing (an initial set and its
// stage file): the first FileFault is kept and the file work after it is
// skipped, so that the drawing goes on; rethrow() passes the fault on once
// the drawing is done.
class DeferredFileFault {
public:
    template <class Work>
    void run(const Work& work) {
        if (fault_) return;
        try {
            work();
        } catch (FileFault& fault) {
            fault_ = std::move(fault);
        }
    }
    void rethrow() const {
        if (fault_) throw *fault_;
    }

private:
    std::optional<FileFault> fault_;
};

// For work whose files are only its own scratch files (the stages of every
// program's pictures), so that a full disk ends the work but not the
// program. Scopes nest; one thread.
class SurvivableFileFaults {
public:
    SurvivableFileFaults();
    ~SurvivableFileFaults();
    SurvivableFileFaults(const SurvivableFileFaults&) = delete;
    SurvivableFileFaults& operator=(const SurvivableFileFaults&) = delete;
};

}  // namespace common
