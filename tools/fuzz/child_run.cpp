/*
 * Runs one fuzz case in a child process of its own, so that a crash or a hang does not take the
 * fuzzer down. startChild prepares the directory and the keys, forks and returns at once with the
 * pid, the start time and the timeout; waiting for the child is left to the caller. The child
 * sends its output to a log, makes its files, limits the file size, changes into its directory and
 * calls runOnce, whose result becomes its exit status. The seed decides the keys, the files and
 * the size of the disk.
 */
#include "key_fuzz/child_run.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "key_fuzz/program_files.hpp"
#include "key_fuzz/random_script.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"

namespace key_fuzz {

namespace fs = std::filesystem;

namespace {

// 204800 bytes, a limit for each single file and not for their sum.
constexpr std::uintmax_t kSmallDiskBytes = 200 << 10;

void printShownScreen(const platform::Device& device) {
    std::fprintf(stderr, "[key_fuzz] %s shown; the console's rows with text:\n",
                 device.shown == platform::ScreenKind::graphics ? "graphics" : "text");
    std::istringstream rows(platform::textAsUtf8(device.text));
    for (std::string row; std::getline(rows, row);) {
        // For a row of blanks find_last_not_of returns npos, and npos + 1 is 0, so the whole row
        // is erased and then skipped.
        row.erase(row.find_last_not_of(' ') + 1);
        if (!row.empty()) std::fprintf(stderr, "%s\n", row.c_str());
    }
    if (platform::writePng("screen.png", platform::renderShown(device)))
        std::fprintf(stderr, "[key_fuzz] the screen: screen.png in the run's directory\n");
}

// Copies the files of `directory` too large for the small disk into `kept`.
void keepFilesTooLarge(const fs::path& directory, const fs::path& kept) {
    fs::create_directory(kept);
    for (const auto& file : fs::directory_iterator(directory)) {
        if (file.is_regular_file() && file.file_size() > kSmallDiskBytes)
            fs::copy_file(file.path(), kept / file.path().filename());
    }
}

}  // namespace

// A used-up script is reported before the exit status is looked at, so the status counts only when
// the program ended by itself.
NormalEnd runOnce(const Options& options, const std::string& keys, std::uint64_t seed) {
    const platform::HeadlessResult result =
        platform::runHeadless(options.entry, keys, static_cast<std::uint32_t>(seed));
    std::fprintf(stderr, "[key_fuzz] ended: %s, status %d\n", result.exhausted ? "script used up" : "program end",
                 result.exitStatus);
    if (options.show && result.device) printShownScreen(*result.device);
    if (result.exhausted) return kScriptUsedUp;
    return result.exitStatus == 0 ? kProgramEnd : kProgramEndWithError;
}

fs::path makeDirectory(const fs::path& parent, const std::string& stem) {
    // mkdtemp replaces the six X in place, hence the writable copy with its own terminating zero.
    // The new ending also keeps a rerun of the same seed apart from the first run.
    std::string pattern = (parent / (stem + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return fs::path(name.data());
}

// True for the seeds 3, 10, 17 and so on. It depends on the seed alone, so a rerun gets the same
// disk.
bool smallDisk(std::uint64_t seed) { return seed % 7 == 3; }

void limitFileSize(std::uint64_t seed) {
    const rlim_t bytes = smallDisk(seed) ? rlim_t{kSmallDiskBytes} : rlim_t{64} << 20;
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

std::string fileContent(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Child startChild(const Options& options, const fs::path& root, std::uint64_t seed, bool rerun) {
    Child child;
    child.seed = seed;
    child.rerun = rerun;
    // A rerun may take five times as long.
    child.timeout = rerun ? 5 * options.timeout : options.timeout;
    child.directory = makeDirectory(root, "run-" + std::to_string(seed));
    // The log and the kept files lie beside the directory, so the program does not find them among
    // its own files.
    child.log = child.directory.string() + ".log";
    child.kept = child.directory.string() + ".kept";
    const std::string keys = scriptForSeed(options.profile, seed, options.length);
    // Output still buffered at the fork would be written twice, once by each process.
    std::fflush(nullptr);
    child.start = std::chrono::steady_clock::now();
    child.pid = ::fork();
    if (child.pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child.pid == 0) {
        const int log = ::open(child.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
            ::close(log);
        }
        // The files are made here, so that the runs make theirs side by side.
        makeFiles(options.profile, seed, child.directory);
        // Must come before the limit, which would also stop these copies from being written.
        if (smallDisk(seed)) keepFilesTooLarge(child.directory, child.kept);
        limitFileSize(seed);
        if (::chdir(child.directory.c_str()) != 0) ::_exit(3);
        const NormalEnd end = runOnce(options, keys, seed);
        // _exit does not flush the stdio buffers, so the end of the log would be lost without
        // this.
        std::fflush(nullptr);
        ::_exit(end);
    }
    return child;
}

std::string logTail(const fs::path& log) {
    std::string text = fileContent(log);
    constexpr std::size_t kTail = 6000;
    // The end is kept because the last output lies nearest to the failure.
    if (text.size() > kTail) text = "...\n" + text.substr(text.size() - kTail);
    return text;
}

}  // namespace key_fuzz
