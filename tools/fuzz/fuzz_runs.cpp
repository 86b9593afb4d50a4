/*
 * Runs a range of seeds in forked children, at most `jobs` at once, and prints the seeds that fail
 * or run slowly. One loop starts children, polls them with endedStatus, passes an ended one to
 * judge and then drops it from the list. A seed that judge returns goes on a retry list and is
 * started again with the longer limit. The counts gather in one Tally, which judge fills and the
 * loop and printSummary read. A replay forks nothing here: it prepares a directory, moves into it
 * and runs the keys in the calling process.
 */
#include "key_fuzz/fuzz_runs.hpp"

#include <signal.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "key_fuzz/child_run.hpp"
#include "key_fuzz/key_escapes.hpp"
#include "key_fuzz/program_files.hpp"
#include "key_fuzz/random_script.hpp"

namespace key_fuzz {

namespace fs = std::filesystem;

namespace {

// What the runs of seeds came to.
struct Tally {
    std::uint64_t done = 0;     // seeds judged (a seed run again counts once)
    int failures = 0;           // not ended normally
    int longRuns = 0;           // ended normally only with the longer limit
    std::array<int, 3> ends{};  // normal ends, by NormalEnd
};

// The steady clock does not jump when the system time is set, so a time limit cannot pass early or
// late for that reason.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A path that is not there is no error to these calls, and other failures are dropped, so a
// leftover does not stop the fuzzing.
void removeRun(const Child& child) {
    std::error_code ignored;
    fs::remove_all(child.directory, ignored);
    fs::remove_all(child.kept, ignored);
    fs::remove(child.log, ignored);
}

// The child's wait status once it has ended; a child past its time limit is
// killed first (and reported as ended on a later call).
std::optional<int> endedStatus(Child& child) {
    int status = 0;
    // With WNOHANG, 0 means that the child still runs. An error leaves `status` at 0, which reads
    // as exit status 0, outside 40..42, and so counts as a failure.
    if (::waitpid(child.pid, &status, WNOHANG) != 0) return status;
    // The child is not reaped yet, so its pid is still its own even if it ended just after the
    // check above. It then counts as killed all the same. The flag keeps later polls from sending
    // the signal again.
    if (!child.killed && secondsSince(child.start) > child.timeout) {
        ::kill(child.pid, SIGKILL);
        child.killed = true;
    }
    return std::nullopt;
}

// The files too large for the small disk that the run changed or removed.
std::string lostFiles(const Child& child) {
    std::string lost;
    std::error_code ignored;
    // Without a kept directory the iterator is at its end at once and the result is empty, which
    // judge takes as nothing lost. Each name gets a leading space, to follow the colon in
    // failureReason.
    for (const auto& file : fs::directory_iterator(child.kept, ignored)) {
        const fs::path name = file.path().filename();
        if (fileContent(child.directory / name) != fileContent(file.path())) lost += " " + name.string();
    }
    return lost;
}

bool endedNormally(const Child& child, int status) {
    // `killed` is tested too, since a child may exit by itself just before the signal reaches it.
    // An exit status of 0 is no normal end: only 40, 41 and 42 are.
    return !child.killed && WIFEXITED(status) && WEXITSTATUS(status) >= kScriptUsedUp &&
           WEXITSTATUS(status) <= kProgramEndWithError;
}

std::string failureReason(const Options& options, const Child& child, int status, const std::string& lost) {
    // judge asks for a reason after a normal end only when `lost` is not empty, so this case must
    // come before the others.
    if (endedNormally(child, status)) return "files too large for the small disk changed or lost:" + lost;
    // Only a rerun gets here killed, because judge sends a first run back for its second try. With
    // a limit of 20 s the text names 20 s and 100 s.
    if (child.killed)
        return "no end within " + std::to_string(static_cast<int>(options.timeout)) + " s nor, run again, " +
               std::to_string(static_cast<int>(child.timeout)) + " s: a hang";
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

// Judges a child that has ended and prints what is to be said of it; its
// directory goes unless the run failed. Returns the seed when it is to run
// again with the longer limit.
std::optional<std::uint64_t> judge(const Options& options, const Child& child, int status, Tally& tally) {
    const char* name = options.profile.name.c_str();
    const auto seed = static_cast<unsigned long long>(child.seed);
    if (child.killed && !child.rerun) {
        // A hang or a long computation: the seed runs again with a longer limit.
        std::printf("SLOW %s seed=%llu: no end within %g s, run again with %g s\n", name, seed, child.timeout,
                    5 * child.timeout);
        // Flushed before the loop forks again, so that a new child does not inherit the text in
        // its copy of the buffer.
        std::fflush(stdout);
        removeRun(child);
        return child.seed;
    }
    // Counted after the return for a retry, so a seed that runs twice adds one.
    ++tally.done;
    // The keys are not stored in Child but made again from the seed. This gives the keys of the
    // run only while the profile and the length are the ones it was started with.
    const std::string keys = escapedKeys(scriptForSeed(options.profile, child.seed, options.length));
    const std::string lost = lostFiles(child);
    if (endedNormally(child, status) && lost.empty()) {
        // Exit status 40 becomes index 0, 41 index 1 and 42 index 2; endedNormally has already
        // ruled out values beyond the array.
        ++tally.ends[static_cast<std::size_t>(WEXITSTATUS(status) - kScriptUsedUp)];
        if (child.rerun) {
            ++tally.longRuns;
            std::printf("LONG %s seed=%llu length=%zu: ended normally in %.1f s, a long computation\n  keys=\"%s\"\n",
                        name, seed, options.length, secondsSince(child.start), keys.c_str());
            std::fflush(stdout);
        }
        removeRun(child);
        return std::nullopt;
    }
    ++tally.failures;
    // Directory and log stay on disk here, since removeRun is not called. The test for damaged
    // files repeats the rule of makeFiles and has to change with it.
    std::printf("FAIL %s seed=%llu length=%zu%s%s: %s\n  keys=\"%s\"\n  directory %s\n%s\n", name, seed, options.length,
                child.seed % 3 == 0 ? " (damaged files)" : "", smallDisk(child.seed) ? " (small disk)" : "",
                failureReason(options, child, status, lost).c_str(), keys.c_str(), child.directory.c_str(),
                logTail(child.log).c_str());
    std::fflush(stdout);
    return std::nullopt;
}

void printSummary(const Options& options, const Tally& tally, double seconds) {
    std::printf(
        "%s: %llu runs (seeds %llu..%llu, %zu keys each) in %.1f s: %d used up the script, %d ended the program, "
        "%d ended it on a file error (%d of all these only with a longer time limit), %d not ended normally\n",
        options.profile.name.c_str(), static_cast<unsigned long long>(tally.done),
        static_cast<unsigned long long>(options.first), static_cast<unsigned long long>(options.last), options.length,
        seconds, tally.ends[0], tally.ends[1], tally.ends[2], tally.longRuns, tally.failures);
}

}  // namespace

int fuzzSeeds(const Options& options) {
    const fs::path root = makeDirectory(fs::temp_directory_path(), "key_fuzz-" + options.profile.name);
    const auto jobs = static_cast<std::size_t>(options.jobs);
    std::vector<Child> running;
    std::vector<std::uint64_t> retries;  // seeds that reached the time limit once
    std::uint64_t next = options.first;
    Tally tally;
    const auto begin = std::chrono::steady_clock::now();
    auto lastReport = begin;
    // The lists count as well as `next`: after the last seed has started, children may still run,
    // and one of them may yet be put up for a retry.
    while (next <= options.last || !running.empty() || !retries.empty()) {
        // Retries take the free places before new seeds do. Both loops stop at `jobs` children.
        for (; !retries.empty() && running.size() < jobs; retries.pop_back())
            running.push_back(startChild(options, root, retries.back(), true));
        while (next <= options.last && running.size() < jobs)
            running.push_back(startChild(options, root, next++, false));
        bool progressed = false;
        // `k` moves on only past a child that still runs. When the second of three has ended,
        // erasing it puts the third at index 1, which is looked at next.
        for (std::size_t k = 0; k < running.size();) {
            const std::optional<int> status = endedStatus(running[k]);
            if (!status) {
                ++k;
                continue;
            }
            progressed = true;
            // judge works on a reference into `running`, so the child is erased only afterwards.
            if (const auto again = judge(options, running[k], *status, tally)) retries.push_back(*again);
            running.erase(running.begin() + static_cast<long>(k));
        }
        // Sleeping only when no child ended keeps the polling cheap without delaying the start of
        // the next children.
        if (!progressed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!options.quiet && std::chrono::steady_clock::now() - lastReport > std::chrono::minutes(1)) {
            lastReport = std::chrono::steady_clock::now();
            std::printf("... %llu runs, the next seed %llu, %d not ended normally\n",
                        static_cast<unsigned long long>(tally.done), static_cast<unsigned long long>(next),
                        tally.failures);
            std::fflush(stdout);
        }
    }
    if (!options.quiet || tally.failures > 0) printSummary(options, tally, secondsSince(begin));
    // The directories of failed runs lie under `root`, so one failure keeps it.
    if (tally.failures == 0) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    return tally.failures;
}

int replay(const Options& options, const std::string& keys, std::uint64_t filesSeed) {
    const fs::path directory = makeDirectory(fs::temp_directory_path(), "key_fuzz-replay");
    makeFiles(options.profile, filesSeed, directory);
    std::printf("keys=\"%s\"\ndirectory %s\n", escapedKeys(keys).c_str(), directory.c_str());
    // Written out before the run, so that the keys and the directory are known even if the run
    // brings this process down.
    std::fflush(stdout);
    fs::current_path(directory);
    // Set after makeFiles, so that the limit on file sizes does not apply to making the starting
    // files.
    limitFileSize(filesSeed);
    Options shown = options;
    shown.show = true;
    // The kind of end is not passed on; the result is 0 for each of them.
    runOnce(shown, keys, filesSeed);
    return 0;
}

}  // namespace key_fuzz
