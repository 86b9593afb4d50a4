// Running a program: in a window, or headless from a key script.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"
#include "platform/storage.hpp"

namespace platform {

using ProgramEntry = std::function<int()>;

// Every run ignores SIGXFSZ (a write beyond a file-size limit fails and is
// reported). A window run first locks the current directory for the program
// through the hidden file ".fraktal-sperre": a second program started in the
// same directory says which program uses it and ends with status 2 before
// it touches any file.

// The hidden lock file in the current directory; it holds the name of the
// program that uses the directory, and every program start empties it, so
// no program may keep data under this name.
inline constexpr const char* kDirectoryLockFile = ".fraktal-sperre";

// Opens the window titled with the program's name and runs the program in
// it. Returns the exit status: the program's, 0 when the window was closed,
// non-zero after a fatal error; 1 with a message on standard error when no
// display can be opened.
int runInWindow(const std::string& title, const ProgramEntry& entry);

// A headless run. Keys come from the script (code page 437 bytes, Enter is
// '\r'); waits advance a virtual clock. When the program asks for a key the
// script does not have, the run stops and `exhausted` is set.
//
// The script also moves and clicks the pointer, at pixels of the screen:
// byte 1 then "x,y;" is a left click at (x, y), byte 2 then "x,y;" moves
// the pointer there (scriptClick and scriptPointer write them). They are
// taken in turn with the keys, when the program asks for a key.
inline constexpr char kScriptClick = '\x01';
inline constexpr char kScriptPointer = '\x02';
std::string scriptClick(int x, int y);
std::string scriptPointer(int x, int y);

// One progress report as it reached the back end.
struct ProgressRecord {
    double fraction = 0;
    std::string label;
    bool active = false;  // false: the work ended with this report
};

struct HeadlessResult {
    int exitStatus = 0;
    bool exhausted = false;                // stopped because the script ran out
    std::uint64_t virtualMs = 0;           // virtual time spent waiting
    std::unique_ptr<Device> device;        // the screens, cursor and state as the run left them
    std::vector<ProgressRecord> progress;  // every report that reached the back end, in order
    std::vector<std::string> titles;       // every title set, in order (code page 437)
    int clicksAnswered = 0;                // scripted clicks that answered a point question
};

// programName: when not empty, the run locks the current directory under
// this name as a window run does. Tests leave it empty: many of them run in
// one directory at once.
// quota: when set, the run's storage has this quota as the browser's has
// (for comparing the browser's refusals with a headless run).
// clock: the times of day the program reads first (a recipe's), then the
// virtual clock's.
HeadlessResult runHeadless(const ProgramEntry& entry, std::string_view keyScript, std::uint32_t randomSeed = 12345,
                           std::string_view programName = {}, std::optional<StorageQuota> quota = std::nullopt,
                           std::span<const std::uint64_t> clock = {});

}  // namespace platform
