// Kills in the middle of the programs' stores of several files: each kind
// of such store as a user makes it (a key script into a program run), run
// in a child process that is ended with SIGKILL, either at a chosen call of
// the store's system calls or at a random moment; then the next start of
// the program in the same folder, and what the folder holds afterwards:
// the old files, the new ones, or a mix.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace store_kills {

// The folder's state around a store.
struct StoreKind {
    std::string name;
    std::string program;             // the program of the suite that stores
    std::vector<std::string> setup;  // key scripts that make the old files, run in turn
    // Bytes of an old file changed after the set-up (the file, the byte),
    // where the store would otherwise write the same bytes again.
    std::optional<std::pair<std::string, std::size_t>> changedOldByte;
    std::string keys;                // the run that stores the new files
    std::vector<std::string> files;  // the files the store writes
};

const std::vector<StoreKind>& storeKinds();
const StoreKind* findKind(const std::string& name);

// The files as they are: the content of each, or nothing when it is missing.
using Files = std::map<std::string, std::optional<std::string>>;

enum class Outcome { old, new_, mix };
const char* outcomeName(Outcome outcome);

// A kind made ready in a folder of its own under `root`: the old folder to
// copy for every kill, and the files before and after an uncut store.
class PreparedKind {
public:
    PreparedKind(const StoreKind& kind, const std::filesystem::path& root);
    ~PreparedKind();
    PreparedKind(const PreparedKind&) = delete;
    PreparedKind& operator=(const PreparedKind&) = delete;

    const StoreKind& kind() const { return kind_; }
    // A fresh copy of the old folder.
    std::filesystem::path freshFolder();
    // The system calls of an uncut store run (through the store's call table).
    int storeCalls() const { return storeCalls_; }
    // How long an uncut store run takes from its first system call to the
    // end of the child (the median of five runs), in seconds.
    double measureStoreSeconds();

    // The next start of the program in `folder` (which finishes or undoes
    // a store cut short), then what the folder holds.
    Outcome nextStartAndOutcome(const std::filesystem::path& folder) const;
    // The names in `folder` that are neither the store's files, the old
    // folder's nor the lock file (a journal or temporary left behind).
    std::vector<std::string> strayNames(const std::filesystem::path& folder) const;

    const Files& oldFiles() const { return old_; }
    const Files& newFiles() const { return new_; }

private:
    const StoreKind& kind_;
    std::filesystem::path root_;
    std::filesystem::path oldFolder_;
    Files old_, new_;
    int storeCalls_ = 0;
    int copies_ = 0;
};

// How a child run of the store ended.
struct ChildEnd {
    bool killed = false;  // by SIGKILL (else it ran to its end)
    int calls = 0;        // system calls of the store made (for a run to its end)
    int status = 0;       // the exit status of a run to its end
};

// The store run in a child in `folder`; with `killAtCall` > 0 the child ends
// itself with SIGKILL just before that system call of the store's table.
ChildEnd runStoreChild(const StoreKind& kind, const std::filesystem::path& folder, int killAtCall = 0);

// The next start run in a child in `folder`, ended with SIGKILL before its
// `killAtCall`-th system call of the store's table (the finishing renames).
ChildEnd runNextStartChild(const StoreKind& kind, const std::filesystem::path& folder, int killAtCall);

// The store run in a child in `folder`, killed from outside after a random
// time in [0, seconds] from its first system call of the store.
ChildEnd runStoreKilledAfter(const StoreKind& kind, const std::filesystem::path& folder, double seconds);

Files filesIn(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace store_kills
