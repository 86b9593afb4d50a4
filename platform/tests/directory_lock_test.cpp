// The directory lock of a program run: a second program in the same
// directory says who uses it and ends before it touches a file.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/run_directory_lock.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"
#include "testing/small_disk.hpp"
#include "testing/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;

// A program that writes a file: whether it ran shows in the directory.
int writesAFile() {
    std::ofstream("screen0") << "x";
    return 0;
}

std::string console(const platform::HeadlessResult& result) { return platform::textAsUtf8(result.device->text); }

// The console's words as one text: rows without their blanks at either end,
// joined by one blank, so that a sentence reads the same wherever it breaks.
std::string flowing(const platform::HeadlessResult& result) {
    std::string text;
    std::istringstream rows(console(result));
    for (std::string row; std::getline(rows, row);) {
        const std::size_t first = row.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        if (!text.empty()) text += ' ';
        text += row.substr(first, row.find_last_not_of(' ') - first + 1);
    }
    return text;
}

TEST(DirectoryLock, SecondProgramInTheDirectoryEndsBeforeTouchingAFile) {
    struct Case {
        const char* holder;  // the name the first run records (nullptr: a lock file without a name)
        const char* named;   // how the second run names it
        const char* remedy;  // what a student can do from the menu
    };
    const Case cases[] = {
        {"generator", "dem Programm \"generator\"",
         "Aus dem Menü gestartet: bitte zuerst das andere Fenster von generator schließen und dieses Programm dann "
         "noch einmal aus dem Menü starten."},
        {"", "einem anderen Programm", "bitte zuerst das andere Programmfenster schließen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        const fractal_testing::InTemporaryDirectory directory("directory-lock");
        platform::DirectoryLock first;
        platform::LockHolder holder;
        ASSERT_TRUE(first.acquire(c.holder, holder));
        const auto second = platform::runHeadless(writesAFile, "", 1, "limitset");
        EXPECT_EQ(second.exitStatus, platform::kDirectoryInUseStatus);
        EXPECT_FALSE(fs::exists("screen0"));
        EXPECT_NE(console(second).find(std::string(" Dieses Verzeichnis wird gerade von ") + c.named + " benutzt."),
                  std::string::npos)
            << console(second);
        // It says what to do, and that a key ends it.
        EXPECT_NE(flowing(second).find(c.remedy), std::string::npos) << console(second);
        EXPECT_NE(flowing(second).find("benutzt. Zwei Programme im selben Verzeichnis würden einander die "
                                       "Hilfsdateien überschreiben."),
                  std::string::npos)
            << console(second);
        EXPECT_TRUE(flowing(second).ends_with("Ende mit einer Taste.")) << console(second);
        // Once the first program has ended, the directory is free again.
        first.release();
        const auto third = platform::runHeadless(writesAFile, "", 1, "limitset");
        EXPECT_EQ(third.exitStatus, 0);
        EXPECT_TRUE(fs::exists("screen0"));
        ASSERT_TRUE(first.acquire("x", holder));  // and the run dropped its lock when it ended
    }
}

TEST(DirectoryLock, RunsWithoutANameAreNotLocked) {
    const fractal_testing::InTemporaryDirectory directory("directory-lock");
    platform::DirectoryLock first;
    platform::LockHolder holder;
    ASSERT_TRUE(first.acquire("generator", holder));
    EXPECT_EQ(platform::runHeadless(writesAFile, "").exitStatus, 0);
    EXPECT_TRUE(fs::exists("screen0"));
}

// Whatever stands at the lock file's name, a plain file takes its place, so
// that two programs always lock the same file (a link made them skip the
// lock and share the directory); a link's target is not touched.
TEST(DirectoryLock, HoldsWhenTheLockFileIsALink) {
    const fractal_testing::TemporaryDirectory outside("directory-lock-outside");
    std::ofstream(outside / "ziel") << "fremd";
    for (const fs::path& target : {outside / "ziel", outside / "fehlt", fs::path("/dev/null")}) {
        SCOPED_TRACE(target.string());
        const fractal_testing::InTemporaryDirectory directory("directory-lock");
        fs::create_symlink(target, platform::kDirectoryLockFile);
        platform::DirectoryLock first;
        platform::LockHolder holder;
        ASSERT_TRUE(first.acquire("generator", holder));
        EXPECT_FALSE(fs::is_symlink(platform::kDirectoryLockFile));
        const auto second = platform::runHeadless(writesAFile, "", 1, "limitset");
        EXPECT_EQ(second.exitStatus, platform::kDirectoryInUseStatus);
        EXPECT_FALSE(fs::exists("screen0"));
    }
    std::ifstream in(outside / "ziel");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fremd");
    EXPECT_FALSE(fs::exists(outside / "fehlt"));
}

// Something at the lock file's name that can be neither locked nor
// replaced does not switch the lock off: the folder counts as in use (a
// directory there let a second program run beside the first).
TEST(DirectoryLock, WhatCannotBeLockedAtItsNameMeansInUse) {
    struct Case {
        const char* name;
        void (*make)();
        bool rootOnly;  // root opens a file whatever its permissions
    };
    const Case cases[] = {
        {"empty directory", [] { fs::create_directory(platform::kDirectoryLockFile); }, false},
        {"directory with a file",
         [] {
             fs::create_directory(platform::kDirectoryLockFile);
             std::ofstream(fs::path(platform::kDirectoryLockFile) / "x") << "x";
         },
         false},
        {"unreadable file",
         [] {
             std::ofstream(platform::kDirectoryLockFile) << "generator";
             fs::permissions(platform::kDirectoryLockFile, fs::perms::none);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootOnly && ::geteuid() == 0) continue;
        const fractal_testing::InTemporaryDirectory directory("directory-lock");
        c.make();
        const auto second = platform::runHeadless(writesAFile, "", 1, "limitset");
        EXPECT_EQ(second.exitStatus, platform::kDirectoryInUseStatus);
        EXPECT_FALSE(fs::exists("screen0"));
        EXPECT_NE(console(second).find(" Dieses Verzeichnis wird gerade von einem anderen Benutzer benutzt."),
                  std::string::npos)
            << console(second);
        EXPECT_NE(flowing(second).find("Der andere Benutzer muss sein Programm zuerst beenden; dann dieses Programm "
                                       "noch einmal aus dem Menü starten."),
                  std::string::npos)
            << console(second);
        EXPECT_TRUE(flowing(second).ends_with("Ende mit einer Taste.")) << console(second);
        EXPECT_TRUE(fs::exists(platform::kDirectoryLockFile));
        fs::permissions(platform::kDirectoryLockFile, fs::perms::owner_all);
    }
}

// A child process as another user (no account needed: only the numbers),
// in `directory` with the umask `mask`; its exit status (100: the change of
// user failed).
template <class Body>
pid_t startAsUser(uid_t uid, gid_t gid, mode_t mask, const fs::path& directory, Body body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (::setgroups(1, &gid) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::chdir(directory.c_str()) != 0)
        ::_exit(100);
    ::umask(mask);
    ::_exit(body());
}

int exitStatusOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

// A class folder shared by two students (a group folder with the setgid
// bit): while the first one's program runs, the second one's is refused,
// whatever the first one's umask (a lock file of mode 600 let the second
// run beside the first); once the first has ended, the second runs. A lock
// file the second may not open at all means "in use by another user".
TEST(DirectoryLock, TwoUsersInASharedFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run children as two other users";
    constexpr gid_t kClass = 64100;
    constexpr uid_t kFirst = 64101, kSecond = 64102;
    struct Case {
        const char* name;
        mode_t firstMask;
        bool lockUnreadable;   // the first user makes the lock file unreadable while it runs
        const char* namedAs;   // how the second run names the first
        bool secondRunsAfter;  // once the first has ended
    };
    const Case cases[] = {
        {"umask 002", 002, false, "dem Programm \"escapetime\"", true},
        {"umask 077", 077, false, "dem Programm \"escapetime\"", true},
        {"lock file of mode 000", 022, true, "einem anderen Benutzer", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fractal_testing::TemporaryDirectory scratch("directory-lock-users");
        const fs::path folder = scratch / "klasse";
        fs::create_directory(folder);
        fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
        ASSERT_EQ(::chown(folder.c_str(), 0, kClass), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 02770), 0);

        int ready[2], release[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(release), 0);
        const pid_t first = startAsUser(kFirst, kClass, c.firstMask, folder, [&] {
            ::close(ready[0]);
            ::close(release[1]);
            platform::DirectoryLock lock;
            platform::LockHolder holder;
            if (!lock.acquire("escapetime", holder)) return 1;
            if (c.lockUnreadable && ::chmod(platform::kDirectoryLockFile, 0) != 0) return 2;
            const char byte = 'r';
            if (::write(ready[1], &byte, 1) != 1) return 3;
            char ignored;
            while (::read(release[0], &ignored, 1) > 0) {
            }
            return 0;
        });
        ::close(ready[1]);
        ::close(release[0]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the first run did not take the lock";
        ::close(ready[0]);

        // The second run: 0 when it ran, 2 when it was refused with the
        // expected words, 4 when refused with others.
        const std::string expected = std::string(" Dieses Verzeichnis wird gerade von ") + c.namedAs + " benutzt.";
        const auto second = [&] {
            const auto run = platform::runHeadless(writesAFile, "", 1, "limitset");
            if (run.exitStatus == 0) return 0;
            return console(run).find(expected) != std::string::npos && !fs::exists("screen0") ? 2 : 4;
        };
        EXPECT_EQ(exitStatusOf(startAsUser(kSecond, kClass, 002, folder, second)), 2);
        ::close(release[1]);
        EXPECT_EQ(exitStatusOf(first), 0);
        EXPECT_EQ(exitStatusOf(startAsUser(kSecond, kClass, 002, folder, second)), c.secondRunsAfter ? 0 : 2);
        EXPECT_EQ(fs::exists(folder / "screen0"), c.secondRunsAfter);
    }
}

// A store cut short by a kill leaves its hidden temporary file; the next
// program that takes the directory removes it (one that finds the directory
// in use leaves it, as the store may still be under way).
TEST(DirectoryLock, ARunRemovesTheTemporariesOfStoresCutShort) {
    const fractal_testing::InTemporaryDirectory directory("directory-lock");
    const char* left = ".fraktal-store-Ab3xYz";
    std::ofstream(left) << "halb";
    std::ofstream("apfeldat") << "kept";
    {
        platform::DirectoryLock first;
        platform::LockHolder holder;
        ASSERT_TRUE(first.acquire("generator", holder));
        std::ofstream(left) << "halb";  // the first run's own store, under way
        EXPECT_EQ(platform::runHeadless(writesAFile, "", 1, "limitset").exitStatus, platform::kDirectoryInUseStatus);
        EXPECT_TRUE(fs::exists(left));
    }
    EXPECT_EQ(platform::runHeadless(writesAFile, "", 1, "limitset").exitStatus, 0);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists("apfeldat"));
}

bool ranToItsEnd = false;
int notesItRan() {
    ranToItsEnd = true;
    return 0;
}

// In a directory where nothing can be written, a program says so before its
// first menu and waits for a key; then it runs as usual.
TEST(DirectoryLock, AReadOnlyDirectoryIsToldBeforeTheProgramRuns) {
    // Root writes regardless of permissions: for root a read-only file
    // system, for anyone else a directory without write permission.
    std::unique_ptr<fractal_testing::SmallDisk> disk;
    std::unique_ptr<fractal_testing::TemporaryDirectory> folder;
    fs::path path;
    if (::geteuid() == 0) {
        disk = std::make_unique<fractal_testing::SmallDisk>(1u << 20);
        if (!disk->mounted()) GTEST_SKIP() << disk->failure();
        path = disk->path();
        ASSERT_EQ(::mount("none", path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    } else {
        folder = std::make_unique<fractal_testing::TemporaryDirectory>("directory-lock");
        path = folder->path();
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
    }
    {
        const fractal_testing::WorkingDirectory working(path);
        ranToItsEnd = false;
        const auto waiting = platform::runHeadless(notesItRan, "", 1, "collage");
        EXPECT_TRUE(waiting.exhausted);
        EXPECT_FALSE(ranToItsEnd);
        EXPECT_EQ(flowing(waiting),
                  "Dieses Verzeichnis ist schreibgeschützt: hier kann nichts gespeichert und keine Stufe berechnet "
                  "werden. Weiter mit einer Taste.")
            << console(waiting);
        const auto ran = platform::runHeadless(notesItRan, "x", 1, "collage");
        EXPECT_EQ(ran.exitStatus, 0);
        EXPECT_TRUE(ranToItsEnd);
    }
    // A writable directory: no word, no key.
    const fractal_testing::InTemporaryDirectory writable("directory-lock");
    ranToItsEnd = false;
    EXPECT_EQ(platform::runHeadless(notesItRan, "", 1, "collage").exitStatus, 0);
    EXPECT_TRUE(ranToItsEnd);
    if (folder) fs::permissions(path, fs::perms::owner_all);
}

}  // namespace
