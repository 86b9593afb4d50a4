// Whole-file stores and reads: the order of the system calls (every file on
// the disk before the first rename), failures that leave the old files and
// no temporary, files that are never overwritten, links replaced rather than
// followed, and reads that take regular files only.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

#include "files/file_calls.hpp"
#include "files/store_journal.hpp"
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
        for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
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
    bool killAtFailing = false;                      // instead the process ends there with SIGKILL
};

CallLog* theLog = nullptr;

bool failHere(const std::string& call) {
    theLog->calls.push_back(call);
    if (call != theLog->failing) return false;
    if (theLog->killAtFailing) ::raise(SIGKILL);
    errno = EIO;
    return true;
}

// Installs recording calls that pass on to the system's; the files are
// named by the first line of the bytes they receive (each test file holds
// its own name; a journal's is its head line, "fraktal-journal 1").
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
        if (name.empty()) {
            name.assign(static_cast<const char*>(bytes), count);
            name = name.substr(0, name.find('\n'));
        }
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
    calls.remove = [](const char* path) {
        theLog->calls.push_back(std::string("remove ") + path);
        return system.remove(path);
    };
    calls.syncDirectory = [](const char* directory) {
        theLog->calls.push_back(std::string("sync directory ") + directory);
        system.syncDirectory(directory);
    };
}

std::size_t indexOf(const std::vector<std::string>& calls, const std::string& call) {
    for (std::size_t k = 0; k < calls.size(); ++k)
        if (calls[k] == call) return k;
    ADD_FAILURE() << "no call " << call;
    return calls.size();
}

TEST_F(StoreDirectory, EveryFileAndTheJournalReachTheDiskBeforeTheFirstRename) {
    write("a", "old a");
    CallLog log;
    recordCalls(log);
    const Bytes a = bytesOf("a"), b = bytesOf("b");
    const FileToStore files[] = {{"a", a}, {"b", b}};
    ASSERT_TRUE(storeFiles(files).stored());

    const std::vector<std::string>& calls = log.calls;
    const std::size_t journal = indexOf(calls, std::string("rename ") + kStoreJournalFile);
    for (const char* name : {"a", "b"}) {
        const std::string file = name;
        EXPECT_LT(indexOf(calls, "write " + file), indexOf(calls, "sync " + file));
        EXPECT_LT(indexOf(calls, "sync " + file), indexOf(calls, "close " + file));
        EXPECT_LT(indexOf(calls, "close " + file), journal) << file << " must be complete before the journal";
    }
    // The journal synced and in place, then the renames back to back: the
    // new name first, the file it replaces after it; then the journal goes.
    EXPECT_EQ(calls[journal + 1], "sync directory .");
    EXPECT_EQ(calls[journal + 2], "rename b");
    EXPECT_EQ(calls[journal + 3], "rename a");
    EXPECT_LT(journal + 3, indexOf(calls, std::string("remove ") + kStoreJournalFile));
    EXPECT_EQ(read("a"), "a");
    EXPECT_EQ(read("b"), "b");
    EXPECT_EQ(names(), (std::set<std::string>{"a", "b"}));
    // The usual permissions, not mkstemp's private ones.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(fs::status("b").permissions(), static_cast<fs::perms>(0666 & ~mask));

    // One file alone has no journal; nor have files elsewhere than in the
    // current directory (the next start looks for a journal here only).
    fs::create_directory("sub");
    for (const std::vector<std::string>& paths :
         {std::vector<std::string>{"c"}, std::vector<std::string>{"sub/c", "sub/d"}}) {
        log.calls.clear();
        std::vector<FileToStore> more;
        for (const std::string& path : paths) more.push_back({path, b});
        ASSERT_TRUE(storeFiles(more).stored());
        EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), std::string("rename ") + kStoreJournalFile), 0);
    }
}

TEST_F(StoreDirectory, AFailedCallLeavesTheOldFilesAndNoTemporary) {
    struct Case {
        const char* failing;
        std::size_t file;  // the file the failure is reported for
    };
    const std::string journalRename = std::string("rename ") + kStoreJournalFile;
    for (const Case c : {Case{"write a", 0}, Case{"sync a", 0}, Case{"write b", 1}, Case{"sync b", 1},
                         Case{"write fraktal-journal 1", 0}, Case{"sync fraktal-journal 1", 0},
                         Case{journalRename.c_str(), 0}, Case{"rename a", 0}}) {
        SCOPED_TRACE(c.failing);
        write("a", "old a");
        write("b", "old b");
        CallLog log;
        log.failing = c.failing;
        recordCalls(log);
        const Bytes a = bytesOf("a"), b = bytesOf("b");
        const FileToStore files[] = {{"a", a}, {"b", b}};
        const StoreResult result = storeFiles(files);
        EXPECT_EQ(result.error, EIO);
        EXPECT_EQ(result.file, c.file);
        EXPECT_EQ(read("a"), "old a");
        EXPECT_EQ(read("b"), "old b");
        EXPECT_EQ(names(), (std::set<std::string>{"a", "b"}));
        EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "rename b"), 0);
    }
}

// The new names are renamed before the files they replace: a failure among
// them takes the new names away again, and the old files stay as they were.
TEST_F(StoreDirectory, AFailedRenameBeforeAnOldFileIsReplacedIsUndone) {
    write("a", "old a");
    CallLog log;
    log.failing = "rename c";
    recordCalls(log);
    const Bytes a = bytesOf("a"), b = bytesOf("b"), c = bytesOf("c");
    const FileToStore files[] = {{"a", a}, {"b", b}, {"c", c}};
    const StoreResult result = storeFiles(files);
    EXPECT_EQ(result.error, EIO);
    EXPECT_EQ(result.file, 2u);
    EXPECT_EQ(indexOf(log.calls, "rename b") + 1, indexOf(log.calls, "rename c"));
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "rename a"), 0);
    EXPECT_EQ(names(), (std::set<std::string>{"a"}));
    EXPECT_EQ(read("a"), "old a");
}

// A rename that fails after an old file was replaced cannot be undone: the
// journal stays, and the next start finishes the store.
TEST_F(StoreDirectory, AFailedRenameAfterAnOldFileWasReplacedIsFinishedByTheNextStart) {
    write("a", "old a");
    write("b", "old b");
    CallLog log;
    log.failing = "rename b";
    recordCalls(log);
    const Bytes a = bytesOf("a"), b = bytesOf("b");
    const FileToStore files[] = {{"a", a}, {"b", b}};
    const StoreResult result = storeFiles(files);
    EXPECT_EQ(result.error, EIO);
    EXPECT_EQ(result.file, 1u);
    EXPECT_TRUE(fs::exists(kStoreJournalFile));
    detail::fileCalls() = detail::systemFileCalls();
    finishInterruptedStores();
    EXPECT_EQ(read("a"), "a");
    EXPECT_EQ(read("b"), "b");
    EXPECT_EQ(names(), (std::set<std::string>{"a", "b"}));
}

// In a folder shared by several users with the sticky bit, only a file's
// owner may replace it: a store that would replace another user's file is
// refused before anything is written, instead of failing at that rename
// after its other files were replaced.
TEST_F(StoreDirectory, AStoreOverAnotherUsersFileInAStickyFolderIsRefusedBeforehand) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to store as one user over another one's file";
    constexpr uid_t kOwner = 64201, kOther = 64202;
    fs::create_directory("shared");
    fs::permissions(directory_.path(), fs::perms::owner_all | fs::perms::others_exec);
    ASSERT_EQ(::chmod("shared", 01777), 0);
    write("shared/a", "old a");
    write("shared/b", "old b");
    ASSERT_EQ(::chown("shared/a", kOther, kOther), 0);
    ASSERT_EQ(::chown("shared/b", kOwner, kOwner), 0);
    ASSERT_EQ(::chmod("shared/b", 0666), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(kOther) != 0 || ::setuid(kOther) != 0 || ::chdir("shared") != 0) ::_exit(100);
        const Bytes a = bytesOf("new a"), b = bytesOf("new b");
        const FileToStore files[] = {{"a", a}, {"b", b}};
        const StoreResult result = storeFiles(files);
        ::_exit(result.error == EPERM && result.file == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read("shared/a"), "old a");
    EXPECT_EQ(read("shared/b"), "old b");
    EXPECT_EQ(fractal_testing::fileNamesIn("shared"), (std::set<std::string>{"a", "b"}));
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
    for (const Case& c :
         {Case{std::nullopt, 0, 0}, Case{StorageQuota{4096, 4096}, 0, 0}, Case{StorageQuota{1500, 1500}, 0, EDQUOT}}) {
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

// A journal of the most files with the longest names, any byte in them but
// "/" and NUL, reads back as written; one of more files is refused (and a
// store of that many has no journal).
TEST(StoreJournal, TheLargestJournalReadsBackAsWritten) {
    std::vector<detail::JournalEntry> entries;
    for (std::size_t k = 0; k < detail::kMaxJournalEntries; ++k) {
        std::string target(255, 'x');
        for (std::size_t at = 0; at < target.size(); ++at) {
            const char byte = static_cast<char>(1 + (k + at) % 255);
            target[at] = byte == '/' ? 'y' : byte;
        }
        target.replace(0, 4, std::to_string(1000 + k));
        char temporary[] = ".fraktal-store-000000";
        std::snprintf(temporary + 15, 7, "%06zu", k);
        entries.push_back({temporary, target, k % 2 == 0, k * 1000003, 0x0123456789abcdefu * (k + 1)});
    }
    const std::string text = detail::journalText(entries);
    EXPECT_LE(text.size(), detail::kMaxJournalBytes);
    const std::optional<std::vector<detail::JournalEntry>> read = detail::parseJournal(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ((*read)[k].temporary, entries[k].temporary);
        EXPECT_EQ((*read)[k].target, entries[k].target);
        EXPECT_EQ((*read)[k].replace, entries[k].replace);
        EXPECT_EQ((*read)[k].size, entries[k].size);
        EXPECT_EQ((*read)[k].checksum, entries[k].checksum);
    }
    entries.push_back({".fraktal-store-zzzzzz", "more", true, 0, 0});
    EXPECT_FALSE(detail::parseJournal(detail::journalText(entries)).has_value());
}

// A store of the files a, b (both there before) cut short by a kill just
// before its call `call` (a child process ends itself there).
void storeKilledAt(const std::string& call) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        CallLog log;
        log.failing = call;
        log.killAtFailing = true;
        recordCalls(log);
        const Bytes a = bytesOf("new a"), b = bytesOf("new b");
        const FileToStore files[] = {{"a", a}, {"b", b}};
        (void)storeFiles(files);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << call;
}

// The journal's own state between the journal and the first rename: the
// two files' temporaries complete, the old files in place.
class InterruptedStore : public StoreDirectory {
protected:
    void SetUp() override {
        fs::create_directory("folder");
        fs::current_path("folder");
        write("a", "old a");
        write("b", "old b");
        storeKilledAt("rename a");
        journal_ = read(kStoreJournalFile);
        ASSERT_FALSE(journal_.empty());
        for (const std::string& name : names())
            if (isStoreTemporaryName(name)) temporaries_[name] = read(name);
        ASSERT_EQ(temporaries_.size(), 2u);
    }
    void TearDown() override { fs::current_path(directory_.path()); }

    // The folder as the kill left it, again.
    void restore() {
        for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
        write("a", "old a");
        write("b", "old b");
        write(kStoreJournalFile, journal_);
        for (const auto& [name, bytes] : temporaries_) write(name, bytes);
    }
    std::string temporaryOf(const std::string& bytes) const {
        for (const auto& [name, content] : temporaries_)
            if (content == bytes) return name;
        ADD_FAILURE() << "no temporary holds " << bytes;
        return {};
    }

    // The folder after the next start: the old files, or the new ones.
    void expectFinishedAs(const std::string& a, const std::string& b) {
        finishInterruptedStores();
        EXPECT_EQ(read("a"), a);
        EXPECT_EQ(read("b"), b);
        std::set<std::string> left = names();
        for (const char* kept : {"a", "b", "sub"}) left.erase(kept);
        EXPECT_EQ(left, std::set<std::string>{});
    }

    std::string journal_;
    std::map<std::string, std::string> temporaries_;  // name -> bytes
};

TEST_F(InterruptedStore, TheNextStartFinishesTheRenames) { expectFinishedAs("new a", "new b"); }

TEST_F(InterruptedStore, AJournalCutShortOrDamagedRenamesNothing) {
    std::vector<std::string> damaged;
    for (std::size_t size = 0; size < journal_.size(); ++size) damaged.push_back(journal_.substr(0, size));
    for (std::size_t at = 0; at < journal_.size(); ++at) {
        std::string changed = journal_;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        damaged.push_back(changed);
    }
    damaged.push_back(journal_ + "x");
    for (const std::string& text : damaged) {
        write(kStoreJournalFile, text);
        finishInterruptedStores();
        ASSERT_EQ(read("a"), "old a") << text;
        ASSERT_EQ(read("b"), "old b") << text;
        ASSERT_EQ(names(), (std::set<std::string>{"a", "b"})) << text;
        restore();
    }
}

// A temporary that is not complete (cut short, changed, gone, or a link
// to a file with its bytes) means that nothing is renamed.
TEST_F(InterruptedStore, ATemporaryThatIsNotCompleteRenamesNothing) {
    const std::string temporaryOfB = temporaryOf("new b");
    const std::vector<std::pair<const char*, void (*)(const std::string&)>> damages = {
        {"cut short", [](const std::string& t) { fs::resize_file(t, 3); }},
        {"changed", [](const std::string& t) { write(t, "new c"); }},
        {"gone", [](const std::string& t) { fs::remove(t); }},
        {"a link",
         [](const std::string& t) {
             write("../outside", "new b");
             fs::remove(t);
             fs::create_symlink("../outside", t);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage(temporaryOfB);
        expectFinishedAs("old a", "old b");
        if (fs::exists("../outside")) {
            EXPECT_EQ(read("../outside"), "new b");
        }
        fs::remove("../outside");
        restore();
    }
}

// A journal with a sound checksum whose names leave the folder, name the
// programs' own files, or are no temporaries: nothing is renamed, nothing
// outside the folder is touched.
TEST_F(InterruptedStore, AJournalWithNamesOutsideTheFolderIsRefused) {
    fs::create_directory("sub");
    const auto entryOf = [&](const std::string& temporary, const std::string& target) {
        const std::string bytes = read(temporary);
        return detail::JournalEntry{temporary, target, true, bytes.size(), detail::journalChecksum(bytesOf(bytes))};
    };
    for (const std::string& target : {std::string("../outside"), std::string("sub/x"), std::string("/tmp/x"),
                                      std::string(".fraktal-sperre"), std::string(".."), std::string("")}) {
        SCOPED_TRACE(target);
        const detail::JournalEntry entries[] = {entryOf(temporaryOf("new a"), "a"),
                                                entryOf(temporaryOf("new b"), target)};
        write(kStoreJournalFile, detail::journalText(entries));
        expectFinishedAs("old a", "old b");
        EXPECT_FALSE(fs::exists("../outside"));
        EXPECT_FALSE(fs::exists("sub/x"));
        EXPECT_FALSE(fs::exists(".fraktal-sperre"));
        restore();
        fs::create_directory("sub");
    }
    // A temporary that is no store temporary (here the file a itself).
    const detail::JournalEntry entries[] = {entryOf("a", "b"), entryOf(temporaryOf("new b"), "c")};
    write(kStoreJournalFile, detail::journalText(entries));
    finishInterruptedStores();
    EXPECT_EQ(read("a"), "old a");
    EXPECT_EQ(read("b"), "old b");
    EXPECT_FALSE(fs::exists("c"));
}

// Not a plain file at the journal's name: a link is removed, never
// followed (its target stays); a directory is left. Nothing is renamed.
TEST_F(InterruptedStore, AJournalThatIsNoPlainFileRenamesNothing) {
    fs::rename(kStoreJournalFile, "../journal");
    fs::create_symlink("../journal", kStoreJournalFile);
    expectFinishedAs("old a", "old b");
    EXPECT_EQ(read("../journal"), journal_);
    fs::remove("../journal");
    restore();
    fs::remove(kStoreJournalFile);
    fs::create_directory(kStoreJournalFile);
    finishInterruptedStores();
    EXPECT_EQ(read("a"), "old a");
    EXPECT_EQ(names(), (std::set<std::string>{"a", "b", kStoreJournalFile}));
}

// The temporaries a journal names stay while it cannot be finished now (a
// rename refused in a folder that cannot be changed); the others go.
TEST_F(InterruptedStore, TemporariesAJournalNamesAreNotRemovedAsStale) {
    write(".fraktal-store-zzzzzz", "stale");
    removeStoreTemporaries();
    for (const auto& [temporary, bytes] : temporaries_) EXPECT_TRUE(fs::exists(temporary)) << temporary;
    EXPECT_FALSE(fs::exists(".fraktal-store-zzzzzz"));
    detail::fileCalls().rename = [](const char*, const char*) {
        errno = EROFS;
        return -1;
    };
    finishInterruptedStores();
    EXPECT_TRUE(fs::exists(kStoreJournalFile));
    for (const auto& [temporary, bytes] : temporaries_) EXPECT_TRUE(fs::exists(temporary)) << temporary;
    detail::fileCalls() = detail::systemFileCalls();
    expectFinishedAs("new a", "new b");
}

}  // namespace
