// Whole-file stores and reads: the order of the system calls (every file on
// the disk before the first rename), failures that leave the old files and
// no temporary, files that are never overwritten, links replaced rather than
// followed, and reads that take regular files only.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "file_calls.hpp"
#include "platform/file_store.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;
using namespace platform;

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A fresh working directory for the test's length.
class StoreDirectory : public ::testing::Test {
protected:
    ~StoreDirectory() override { detail::fileCalls() = detail::systemFileCalls(); }

    static void write(const std::string& name, std::string_view text) { std::ofstream(name, std::ios::binary) << text; }
    static std::string read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::set<std::string> names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_.path())) names.insert(entry.path().filename().string());
        return names;
    }

    fractal_testing::InTemporaryDirectory directory_{"file-store"};
};

// The calls of a store as they happen, by the file they concern ("write a",
// "sync a", "rename a"), with a call that can be made to fail.
struct CallLog {
    std::vector<std::string> calls;
    std::map<int, std::string> fileOf;               // descriptor -> the file's own name
    std::map<std::string, std::string> temporaryOf;  // temporary -> the file's own name
    std::string next;                                // the file whose temporary is made next
    std::string failing;                             // "sync b": that call fails with EIO
};

CallLog* theLog = nullptr;

bool failHere(const std::string& call) {
    theLog->calls.push_back(call);
    if (call != theLog->failing) return false;
    errno = EIO;
    return true;
}

// Installs recording calls that pass on to the system's; the files are
// named by the bytes they receive (each test file holds its own name).
void recordCalls(CallLog& log) {
    theLog = &log;
    static detail::FileCalls system;
    system = detail::systemFileCalls();
    detail::FileCalls& calls = detail::fileCalls();
    calls.makeTemporary = [](char* pattern) {
        const int fd = system.makeTemporary(pattern);
        if (fd >= 0) theLog->fileOf[fd] = "";
        return fd;
    };
    calls.write = [](int fd, const void* bytes, std::size_t count) -> ssize_t {
        std::string& name = theLog->fileOf[fd];
        if (name.empty()) name.assign(static_cast<const char*>(bytes), count);
        if (failHere("write " + name)) return -1;
        return system.write(fd, bytes, count);
    };
    calls.sync = [](int fd) {
        if (failHere("sync " + theLog->fileOf[fd])) return -1;
        return system.sync(fd);
    };
    calls.close = [](int fd) {
        theLog->calls.push_back("close " + theLog->fileOf[fd]);
        return system.close(fd);
    };
    calls.rename = [](const char* from, const char* to) {
        if (failHere(std::string("rename ") + to)) return -1;
        return system.rename(from, to);
    };
    calls.renameNoReplace = [](const char* from, const char* to) {
        if (failHere(std::string("rename ") + to)) return -1;
        return system.renameNoReplace(from, to);
    };
}

std::size_t indexOf(const std::vector<std::string>& calls, const std::string& call) {
    for (std::size_t k = 0; k < calls.size(); ++k)
        if (calls[k] == call) return k;
    ADD_FAILURE() << "no call " << call;
    return calls.size();
}

TEST_F(StoreDirectory, EveryFileReachesTheDiskBeforeTheFirstRename) {
    write("a", "old a");
    CallLog log;
    recordCalls(log);
    const Bytes a = bytesOf("a"), b = bytesOf("b");
    const FileToStore files[] = {{"a", a}, {"b", b}};
    ASSERT_TRUE(storeFiles(files).stored());

    const std::vector<std::string>& calls = log.calls;
    const std::size_t firstRename = indexOf(calls, "rename a");
    for (const char* name : {"a", "b"}) {
        const std::string file = name;
        EXPECT_LT(indexOf(calls, "write " + file), indexOf(calls, "sync " + file));
        EXPECT_LT(indexOf(calls, "sync " + file), indexOf(calls, "close " + file));
        EXPECT_LT(indexOf(calls, "close " + file), firstRename) << file << " must be complete before any rename";
    }
    // The renames back to back, in the order given.
    EXPECT_EQ(indexOf(calls, "rename b"), firstRename + 1);
    EXPECT_EQ(read("a"), "a");
    EXPECT_EQ(read("b"), "b");
    EXPECT_EQ(names(), (std::set<std::string>{"a", "b"}));
    // The usual permissions, not mkstemp's private ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(fs::status("b").permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(StoreDirectory, AFailedCallLeavesTheOldFilesAndNoTemporary) {
    for (const char* failing : {"write a", "sync a", "write b", "sync b", "rename a"}) {
        write("a", "old a");
        write("b", "old b");
        CallLog log;
        log.failing = failing;
        recordCalls(log);
        const Bytes a = bytesOf("a"), b = bytesOf("b");
        const FileToStore files[] = {{"a", a}, {"b", b}};
        const StoreResult result = storeFiles(files);
        EXPECT_EQ(result.error, EIO) << failing;
        EXPECT_EQ(result.file, std::string(failing).back() == 'a' ? 0u : 1u) << failing;
        EXPECT_EQ(read("a"), "old a") << failing;
        EXPECT_EQ(read("b"), "old b") << failing;
        EXPECT_EQ(names(), (std::set<std::string>{"a", "b"})) << failing;
        EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "rename b"), 0) << failing;
    }
}

TEST_F(StoreDirectory, NeverOverwritingStoresNothingWhenOneNameIsTaken) {
    write("b", "old b");
    const Bytes a = bytesOf("new a"), b = bytesOf("new b");
    const FileToStore files[] = {{"a", a}, {"b", b}};
    EXPECT_EQ(storeFiles(files, Overwrite::never).error, EEXIST);
    EXPECT_EQ(names(), (std::set<std::string>{"b"}));
    EXPECT_EQ(read("b"), "old b");

    // A name taken between the check and the rename: the file renamed
    // before it goes again.
    CallLog log;
    recordCalls(log);
    detail::fileCalls().renameNoReplace = [](const char* from, const char* to) {
        if (std::string(to) == "c") write("c", "taken");
        return detail::systemFileCalls().renameNoReplace(from, to);
    };
    const FileToStore more[] = {{"a", a}, {"c", b}};
    const StoreResult result = storeFiles(more, Overwrite::never);
    EXPECT_EQ(result.error, EEXIST);
    EXPECT_EQ(result.file, 1u);
    EXPECT_EQ(names(), (std::set<std::string>{"b", "c"}));
    EXPECT_EQ(read("c"), "taken");
}

TEST_F(StoreDirectory, ALinkAtTheNameIsReplacedAndItsTargetKept) {
    const fs::path outside = directory_ / "sub";
    fs::create_directory(outside);
    write("sub/target", "outside");
    fs::create_symlink("sub/target", "name");
    EXPECT_EQ(storeFile("name", bytesOf("new")), 0);
    EXPECT_FALSE(fs::is_symlink("name"));
    EXPECT_EQ(read("name"), "new");
    EXPECT_EQ(read("sub/target"), "outside");
    // Into another directory: the temporary goes beside the file.
    EXPECT_EQ(storeFile("sub/other", bytesOf("x")), 0);
    EXPECT_EQ(read("sub/other"), "x");
    EXPECT_EQ(names(), (std::set<std::string>{"name", "sub"}));
    // A directory at the name is refused before anything is written.
    EXPECT_EQ(storeFile("sub", bytesOf("x")), EISDIR);
    EXPECT_EQ(storeFile("missing/file", bytesOf("x")), ENOENT);
    EXPECT_EQ(names(), (std::set<std::string>{"name", "sub"}));
}

TEST_F(StoreDirectory, ReadsTakeRegularFilesOnly) {
    write("plain", "0123456789");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    fs::create_directory("dir");
    fs::create_symlink("/dev/zero", "zero");
    fs::create_symlink("plain", "link");

    const WholeFile plain = readWholeFile("plain");
    EXPECT_EQ(plain.error, 0);
    EXPECT_EQ(plain.bytes, bytesOf("0123456789"));
    EXPECT_EQ(readWholeFile("link").bytes, bytesOf("0123456789"));
    EXPECT_TRUE(readWholeFile("missing").missing());
    EXPECT_EQ(readWholeFile("pipe").error, kNotARegularFile);  // at once, without a writer
    EXPECT_EQ(readWholeFile("zero").error, kNotARegularFile);
    EXPECT_EQ(readWholeFile("dir").error, EISDIR);
    // Longer than the limit: only its size.
    const WholeFile long_ = readWholeFile("plain", 4);
    EXPECT_EQ(long_.error, EFBIG);
    EXPECT_EQ(long_.size, 10u);
    EXPECT_TRUE(long_.bytes.empty());
    EXPECT_EQ(readWholeFile("plain", 10).bytes.size(), 10u);
}

// Under a storage quota (the browser's, or a headless run's that stands in
// for it) a store whose directory no longer fits the quota fails with
// EDQUOT; without one the same store goes through.
TEST_F(StoreDirectory, AStoreBeyondTheQuotaFails) {
    const Bytes kilobyte(1024, 7);
    struct Case {
        std::optional<StorageQuota> quota;
        int first, second;
    };
    for (const Case& c : {Case{std::nullopt, 0, 0}, Case{StorageQuota{4096, 4096}, 0, 0},
                          Case{StorageQuota{1500, 1500}, 0, EDQUOT}}) {
        fs::remove("a");
        fs::remove("b");
        int first = -1, second = -1;
        runHeadless(
            [&] {
                first = storeFile("a", kilobyte);
                second = storeFile("b", kilobyte);
                return 0;
            },
            "", 12345, {}, c.quota);
        EXPECT_EQ(first, c.first) << (c.quota ? c.quota->total : 0);
        EXPECT_EQ(second, c.second) << (c.quota ? c.quota->total : 0);
    }
}

TEST_F(StoreDirectory, TemporariesOfEarlierRunsAreRemoved) {
    write(".fraktal-store-a1B2c3", "cut short");
    write(".fraktal-store-long-name", "kept");
    write(".fraktal-store-", "kept");
    write("apfeldat", "kept");
    fs::create_symlink("apfeldat", ".fraktal-store-zzzzzz");
    fs::create_directory(".fraktal-store-dirdir");
    removeStoreTemporaries();
    EXPECT_EQ(names(), (std::set<std::string>{".fraktal-store-long-name", ".fraktal-store-", "apfeldat",
                                              ".fraktal-store-dirdir"}));
    EXPECT_EQ(read("apfeldat"), "kept");
}

}  // namespace
