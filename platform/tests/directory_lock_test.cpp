// The directory lock of a program run: a second program in the same
// directory says who uses it and ends before it touches a file.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image.hpp"
#include "platform/run.hpp"
#include "run_directory_lock.hpp"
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

TEST(DirectoryLock, SecondProgramInTheDirectoryEndsBeforeTouchingAFile) {
    struct Case {
        const char* holder;  // the name the first run records (nullptr: a lock file without a name)
        const char* named;   // how the second run names it
    };
    for (const Case c : {Case{"generator", "dem Programm \"generator\""}, Case{"", "einem anderen Programm"}}) {
        SCOPED_TRACE(c.holder);
        const fractal_testing::InTemporaryDirectory directory("directory-lock");
        platform::DirectoryLock first;
        std::string holder;
        ASSERT_TRUE(first.acquire(c.holder, holder));
        const auto second = platform::runHeadless(writesAFile, "", 1, "limitset");
        EXPECT_EQ(second.exitStatus, platform::kDirectoryInUseStatus);
        EXPECT_FALSE(fs::exists("screen0"));
        EXPECT_NE(console(second).find(std::string(" Dieses Verzeichnis wird gerade von ") + c.named + " benutzt."),
                  std::string::npos)
            << console(second);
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
    std::string holder;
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
        std::string holder;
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
        std::string holder;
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
        EXPECT_NE(
            console(waiting).find("Dieses Verzeichnis ist schreibgeschützt: hier kann nichts gespeichert und keine"),
            std::string::npos)
            << console(waiting);
        EXPECT_NE(console(waiting).find("\nStufe berechnet werden."), std::string::npos) << console(waiting);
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
