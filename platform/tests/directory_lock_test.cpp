// The directory lock of a program run: a second program in the same
// directory says who uses it and ends before it touches a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image.hpp"
#include "platform/run.hpp"
#include "run_directory_lock.hpp"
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

}  // namespace
