// The directory lock of a program run: a second program in the same
// directory says who uses it and ends before it touches a file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image.hpp"
#include "platform/run.hpp"
#include "run_directory_lock.hpp"

namespace {

namespace fs = std::filesystem;

// A fresh directory as the working directory for the test's length.
class InFreshDirectory {
public:
    InFreshDirectory() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "directory-lock-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        path_ = pattern;
        fs::current_path(path_);
    }
    ~InFreshDirectory() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    InFreshDirectory(const InFreshDirectory&) = delete;
    InFreshDirectory& operator=(const InFreshDirectory&) = delete;

private:
    fs::path previous_;
    fs::path path_;
};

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
        const InFreshDirectory directory;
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
    const InFreshDirectory directory;
    platform::DirectoryLock first;
    std::string holder;
    ASSERT_TRUE(first.acquire("generator", holder));
    EXPECT_EQ(platform::runHeadless(writesAFile, "").exitStatus, 0);
    EXPECT_TRUE(fs::exists("screen0"));
}

}  // namespace
