/*
 * Runs a scripted store in a forked child, ends it with SIGKILL before a chosen file call or after
 * a delay, and judges the folder once a further start has run there. PreparedKind comes first: it
 * builds the old folder, runs one uncut store and keeps the file contents from before and after it
 * as the two references. Each trial then takes a fresh copy, cuts a store short in it and passes
 * the folder to nextStartAndOutcome, and after that to strayNames. All children go through
 * runChild, which puts counting wrappers into the file call table after the fork, so the parent's
 * table stays as it was.
 */
#include "store_kills.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <thread>

#include "files/file_calls.hpp"
#include "key_script.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace store_kills {

namespace fs = std::filesystem;

namespace {

// One polygon vertex typed and accepted on collage's point choice.
std::string vertex(const char* x, const char* y) { return std::string(x) + "\r" + y + "\rj"; }

// The store's system calls in a child: counted, with a kill before the
// chosen one and a byte on a pipe at the first.
platform::detail::FileCalls systemCalls;
int callsMade = 0;
// Calls are numbered from 1, so 0 never matches and means no kill.
int killAtCall = 0;
int firstCallPipe = -1;

// Runs before the real call, so a kill at call 3 leaves two calls carried out and the third not
// begun. SIGKILL cannot be caught, so no destructor or clean-up code of the store gets to run.
void step() {
    ++callsMade;
    if (callsMade == 1 && firstCallPipe >= 0) {
        const char byte = 's';
        // Writes directly and not through the call table, so this byte is not counted as a call of
        // the store.
        if (::write(firstCallPipe, &byte, 1) != 1) ::_exit(97);
    }
    if (callsMade == killAtCall) ::raise(SIGKILL);
}

// Must run in the child, since it changes the process-wide table. The wrappers forward through the
// saved copy; going through fileCalls() again would make them call themselves.
void countCalls(int killAt, int pipe) {
    systemCalls = platform::detail::systemFileCalls();
    callsMade = 0;
    killAtCall = killAt;
    firstCallPipe = pipe;
    platform::detail::FileCalls& calls = platform::detail::fileCalls();
    calls.makeTemporary = [](char* pattern) {
        step();
        return systemCalls.makeTemporary(pattern);
    };
    calls.write = [](int fd, const void* bytes, std::size_t count) {
        step();
        return systemCalls.write(fd, bytes, count);
    };
    calls.setMode = [](int fd, mode_t mode) {
        step();
        return systemCalls.setMode(fd, mode);
    };
    calls.sync = [](int fd) {
        step();
        return systemCalls.sync(fd);
    };
    calls.close = [](int fd) {
        step();
        return systemCalls.close(fd);
    };
    calls.rename = [](const char* from, const char* to) {
        step();
        return systemCalls.rename(from, to);
    };
    calls.renameNoReplace = [](const char* from, const char* to) {
        step();
        return systemCalls.renameNoReplace(from, to);
    };
    calls.remove = [](const char* path) {
        step();
        return systemCalls.remove(path);
    };
    calls.syncDirectory = [](const char* directory) {
        step();
        systemCalls.syncDirectory(directory);
    };
}

// Callers look the entry up before they fork, so an unknown program throws in the parent, where it
// can be reported.
platform::ProgramEntry entryOf(const std::string& program) {
    const fractal::SuiteProgram* found = fractal_tools::findProgram(program);
    if (found == nullptr) throw std::runtime_error("no program " + program);
    return found->run;
}

// Only SIGKILL sets `killed`. A child ended by another signal gives false and status -1, which the
// checks for a status other than 0 still catch. A wait interrupted by a signal is taken up again.
int exitStatusOf(pid_t pid, bool& killed) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Forks `body` in `folder` with the counted calls; the child writes the
// number of calls made on `report` at its end.
template <class Body>
ChildEnd runChild(const fs::path& folder, int killAt, int firstCall, Body body, pid_t* started = nullptr,
                  const std::function<void(pid_t)>& whileRunning = {}) {
    int report[2];
    if (::pipe(report) != 0) throw std::runtime_error("pipe failed");
    // Text still buffered here would be copied into the child by the fork and could come out
    // twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::close(report[0]);
        // The programs' texts would fill the terminal.
        if (std::freopen("/dev/null", "w", stderr) == nullptr) ::_exit(98);
        if (::chdir(folder.c_str()) != 0) ::_exit(99);
        // Installed last before the body, so the count starts at 0 for the body's own calls.
        countCalls(killAt, firstCall);
        const int status = body();
        const int calls = callsMade;
        if (::write(report[1], &calls, sizeof calls) != sizeof calls) ::_exit(96);
        ::_exit(status);
    }
    ::close(report[1]);
    if (started != nullptr) *started = pid;
    // Runs before the wait: until the child is waited for, its pid cannot go to another process,
    // so a kill sent from here cannot hit a stranger.
    if (whileRunning) whileRunning(pid);
    ChildEnd end;
    end.status = exitStatusOf(pid, end.killed);
    int calls = 0;
    // A killed child never writes its count. Its end of the pipe closes with it, the read returns
    // 0 and `calls` keeps its default 0.
    if (::read(report[0], &calls, sizeof calls) == sizeof calls) end.calls = calls;
    ::close(report[0]);
    return end;
}

// A file that cannot be opened reads as empty, so filesIn checks for a regular file first to tell
// missing from empty.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

const std::vector<StoreKind>& storeKinds() {
    // A collage of one map typed by its matrix, and the user collage's keys.
    static const std::string typedMap = "5\re1\rm\r0.5\r0\r0\r0.5\r0\r0\r  jn";
    static const std::string triangle =
        "5\rpc" + vertex("0", "0") + "j" + vertex("1", "0") + "j" + vertex("0", "1") + "n" + "j";
    // Adds the corner (1, 1) to the triangle's three, so that storing it under the triangle's name
    // changes the polygon.
    static const std::string square = "5\rpc" + vertex("0", "0") + "j" + vertex("1", "0") + "j" + vertex("1", "1") +
                                      "j" + vertex("0", "1") + "n" + "j";
    // Built once and kept until the program ends, so the pointers from findKind and the reference
    // held by a PreparedKind stay valid.
    static const std::vector<StoreKind> kinds = {
        // A detail replacing picture 0 of the gallery: apf0dat and its entry.
        {"bild", "escapetime", {"a\r20\r\r sj"}, std::nullopt, "a\r50\rj\r sn0\rj", {"apf0dat", "apar"}},
        // The overview and its window (the old window made different).
        {"uebersicht",
         "escapetime",
         {"gnn\r20\rjn m"},
         std::pair<std::string, std::size_t>{"apfelpar", 1},
         "gnn\r30\rjn m",
         {"apfeldat", "apfelpar"}},
        // A collage saved over one of the same name: the collage, its
        // polygon and the inventory.
        {"collage", "collage", {"5\rsx\rjn"}, std::nullopt, typedMap + "5\rsx\rnn", {"x", "x.pol", "Collagen"}},
        // A collage deleted: the inventory and its copy "cancel".
        {"loeschen",
         "collage",
         {"5\rsa\rjn", "5\rsb\rnn", "5\rsc\rnn", "5\rl1\r"},
         std::nullopt,
         "5\rl0\r",
         {"Collagen", "cancel"}},
        // A polygon stored again under its name: the polygon and its entry.
        {"polygon", "collage", {triangle + "p\r"}, std::nullopt, square + "p\r", {"p.pol", "Polygone"}},
    };
    return kinds;
}

const StoreKind* findKind(const std::string& name) {
    for (const StoreKind& kind : storeKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

// The enumerators' order matters too: main.cpp uses their values 0 to 2 as indices into its
// counts.
const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::old: return "old";
        case Outcome::new_: return "new";
        case Outcome::mix: return "mix";
    }
    return "?";
}

// Every name gets an entry, also a missing file, so later lookups with at() find it. Symbolic
// links are not followed and count as missing.
Files filesIn(const fs::path& folder, const std::vector<std::string>& names) {
    Files files;
    for (const std::string& name : names) {
        std::error_code error;
        if (fs::is_regular_file(fs::symlink_status(folder / name, error)))
            files[name] = contentOf(folder / name);
        else
            files[name] = std::nullopt;
    }
    return files;
}

ChildEnd runStoreChild(const StoreKind& kind, const fs::path& folder, int killAt) {
    const platform::ProgramEntry entry = entryOf(kind.program);
    return runChild(folder, killAt, -1,
                    [&] { return platform::runHeadless(entry, kind.keys, 12345, kind.program).exitStatus; });
}

// The entry given does nothing and there are no keys, so the calls counted are those runHeadless
// itself makes for this program name.
ChildEnd runNextStartChild(const StoreKind& kind, const fs::path& folder, int killAt) {
    return runChild(folder, killAt, -1,
                    [&] { return platform::runHeadless([] { return 0; }, "", 1, kind.program).exitStatus; });
}

namespace {

// The store in a child; after its first call, `delay(elapsed)` tells how
// long to wait before the kill (nullopt: no kill). The time from the first
// call to the child's end goes to `seconds`.
ChildEnd runStoreWatched(const StoreKind& kind, const fs::path& folder, const std::optional<double>& killAfter,
                         double& seconds) {
    // This pipe carries the byte that step() writes at the first call; the parent times the store
    // from its arrival, which leaves out the program's start-up.
    int first[2];
    if (::pipe(first) != 0) throw std::runtime_error("pipe failed");
    const platform::ProgramEntry entry = entryOf(kind.program);
    seconds = 0;
    const auto watch = [&](pid_t pid) {
        ::close(first[1]);
        char byte = 0;
        // Blocks until the first call. If the child ends without one, the read returns 0, nothing
        // is killed and `seconds` stays 0.
        const bool began = ::read(first[0], &byte, 1) == 1;
        const auto start = std::chrono::steady_clock::now();
        // The store may end during the sleep. The signal then has no effect on the finished child,
        // and its normal exit leaves `killed` false.
        if (began && killAfter) {
            std::this_thread::sleep_for(std::chrono::duration<double>(*killAfter));
            ::kill(pid, SIGKILL);
        }
        // Works only because the parent has closed its own write end; otherwise this read would
        // never see the end of the pipe.
        if (began && !killAfter) {
            // The end of the child closes its pipe: the time up to then.
            while (::read(first[0], &byte, 1) > 0) {
            }
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        ::close(first[0]);
    };
    const int writeEnd = first[1];
    // killAt is 0, so the child never kills itself and only `watch` can end it.
    return runChild(
        folder, 0, writeEnd,
        [&] {
            ::close(first[0]);
            return platform::runHeadless(entry, kind.keys, 12345, kind.program).exitStatus;
        },
        nullptr, watch);
}

}  // namespace

// The delay is used as given; main.cpp draws it at random for each kill.
ChildEnd runStoreKilledAfter(const StoreKind& kind, const fs::path& folder, double seconds) {
    double ignored = 0;
    return runStoreWatched(kind, folder, seconds, ignored);
}

// Keeps a reference to `kind`, which must outlive this object. The order counts: set-up, changed
// byte, old contents, then the uncut store in a copy.
PreparedKind::PreparedKind(const StoreKind& kind, const fs::path& root) : kind_(kind), root_(root) {
    oldFolder_ = root_ / (kind.name + "-alt");
    fs::create_directories(oldFolder_);
    // Every program run in a child: a program's worker threads, made in
    // this process, would be missing in the children forked after it.
    const platform::ProgramEntry entry = entryOf(kind.program);
    for (const std::string& keys : kind.setup) {
        // Success is the `exhausted` flag and not the program's exit status, passed on through the
        // child's status as 0 or 1.
        const ChildEnd end = runChild(oldFolder_, 0, -1, [&] {
            return platform::runHeadless(entry, keys, 12345, kind.program).exhausted ? 0 : 1;
        });
        if (end.killed || end.status != 0) throw std::runtime_error(kind.name + ": the set-up run ended early");
    }
    if (kind.changedOldByte) {
        const fs::path file = oldFolder_ / kind.changedOldByte->first;
        std::string bytes = contentOf(file);
        if (bytes.size() <= kind.changedOldByte->second) throw std::runtime_error(kind.name + ": old file too short");
        // Flipping the lowest bit always gives a different byte, 0x32 becoming 0x33, and keeps the
        // file's length.
        bytes[kind.changedOldByte->second] = static_cast<char>(bytes[kind.changedOldByte->second] ^ 1);
        // The temporary stream closes at the end of this statement, so filesIn below reads the
        // finished file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    old_ = filesIn(oldFolder_, kind.files);
    const fs::path uncut = freshFolder();
    const ChildEnd end = runStoreChild(kind, uncut);
    if (end.killed || end.status != 0) throw std::runtime_error(kind.name + ": the store run did not end normally");
    storeCalls_ = end.calls;
    new_ = filesIn(uncut, kind.files);
    bool differs = false;
    for (const std::string& name : kind.files) differs = differs || old_[name] != new_[name];
    // With equal contents every intact result would count as old, and the kills would show
    // nothing. One differing file is enough.
    if (!differs) throw std::runtime_error(kind.name + ": the store changes none of its files");
}

double PreparedKind::measureStoreSeconds() {
    std::vector<double> times;
    for (int k = 0; k < 5; ++k) {
        double seconds = 0;
        runStoreWatched(kind_, freshFolder(), std::nullopt, seconds);
        times.push_back(seconds);
    }
    std::sort(times.begin(), times.end());
    // Index 5 / 2 = 2 is the third of the five sorted times, so a single slow run does not stretch
    // the range of kill moments.
    return times[times.size() / 2];
}

// Tries every number handed out, also copies already removed, which remove_all accepts. `root_`
// itself is left to the caller.
PreparedKind::~PreparedKind() {
    std::error_code ignored;
    for (int k = 0; k < copies_; ++k) fs::remove_all(root_ / (kind_.name + "-" + std::to_string(k)), ignored);
    fs::remove_all(oldFolder_, ignored);
}

fs::path PreparedKind::freshFolder() {
    const fs::path folder = root_ / (kind_.name + "-" + std::to_string(copies_++));
    // A folder left under this name would make the copy fail on files that already exist.
    fs::remove_all(folder);
    fs::copy(oldFolder_, folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // Only the latest few copies are kept.
    if (copies_ > 4) {
        std::error_code ignored;
        // The fifth copy has number 4 and makes copies_ 5, so number 0 goes. A returned folder
        // thus lasts through the next three calls.
        fs::remove_all(root_ / (kind_.name + "-" + std::to_string(copies_ - 5)), ignored);
    }
    return folder;
}

Outcome PreparedKind::nextStartAndOutcome(const fs::path& folder) const {
    {
        // The block ends the life of `working` before the files are read.
        const fractal_testing::WorkingDirectory working(folder);
        platform::runHeadless([] { return 0; }, "", 1, kind_.program);
    }
    const Files now = filesIn(folder, kind_.files);
    // One new file beside one old one clears both flags and gives a mix, as does a file that
    // matches neither reference. A missing file matches only where the reference lacks it too.
    bool allOld = true, allNew = true;
    for (const std::string& name : kind_.files) {
        allOld = allOld && now.at(name) == old_.at(name);
        allNew = allNew && now.at(name) == new_.at(name);
    }
    if (allOld) return Outcome::old;
    if (allNew) return Outcome::new_;
    return Outcome::mix;
}

// Meant for after the next start, as a store just cut short may still have its temporaries. The
// kind's files are added separately because a store may create one the old folder lacks. Only the
// top level of the folder is searched.
std::vector<std::string> PreparedKind::strayNames(const fs::path& folder) const {
    std::set<std::string> known(kind_.files.begin(), kind_.files.end());
    for (const auto& entry : fs::directory_iterator(oldFolder_)) known.insert(entry.path().filename());
    known.insert(platform::kDirectoryLockFile);
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!known.count(entry.path().filename())) stray.push_back(entry.path().filename());
    return stray;
}

}  // namespace store_kills
