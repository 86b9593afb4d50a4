// The session runner of the tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "testing/session.hpp"
#include "testing/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;
using fractal_testing::runSession;
using fractal_testing::runWithDevice;

// Runs small programs through the session runner and checks what it hands back: exit status,
// files, typed keys, text and pixels. The working directory is process-wide state, so the tests
// also check that it is restored after a normal return and after an exception. A directory made by
// the runner lasts only as long as the session object, while one given by the caller stays.
TEST(Session, RunsInAFreshDirectoryThatIsRemovedAfterwards) {
    const fs::path before = fs::current_path();
    fs::path inside;
    fs::path directory;
    {
        const auto session = runSession(
            [&] {
                inside = fs::current_path();
                std::ofstream("screen0", std::ios::binary) << std::string("\x01\x02", 2);
                return 3;
            },
            "");
        // Copied out because the session ends with this block, and the path is needed afterwards
        // to see that the directory is gone.
        directory = session.directory;
        EXPECT_EQ(session.exitStatus, 3);
        EXPECT_FALSE(session.exhausted);
        EXPECT_EQ(fs::current_path(), before);
        // Both paths are resolved first, since a temporary directory may be reached through a
        // symbolic link; this works only while the directory still exists.
        EXPECT_EQ(fs::canonical(inside), fs::canonical(directory));
        EXPECT_NE(fs::canonical(directory), fs::canonical(before));
        EXPECT_TRUE(session.fileExists("screen0"));
        EXPECT_EQ(session.fileBytes("screen0"), (std::vector<std::uint8_t>{1, 2}));
        EXPECT_FALSE(session.fileExists("other"));
    }
    EXPECT_FALSE(fs::exists(directory));
}

TEST(Session, TheWorkingDirectoryComesBackAfterAnException) {
    const fs::path before = fs::current_path();
    EXPECT_THROW(runSession([]() -> int { throw std::runtime_error("boom"); }, ""), std::runtime_error);
    EXPECT_EQ(fs::current_path(), before);
}

TEST(Session, KeysAreTypedInCodePage437AndTheScreensCanBeRead) {
    std::string keys;
    const auto session = runWithDevice(
        [&] {
            platform::writeText(platform::toCp437("  Größe "));
            keys += platform::readKey();
            keys += platform::readKey();
            platform::showGraphics();
            platform::putPixel(3, 4, 7);
            platform::putPixel(5, 4, 7);
            platform::putPixel(6, 6, 2);
            // The two typed keys are used up by now, so this third read is what sets exhausted.
            platform::readKey();
        },
        "ä\r");
    EXPECT_EQ(keys, "\x84\r");
    EXPECT_TRUE(session.exhausted);
    EXPECT_EQ(session.textRow(1), "  Größe");
    EXPECT_EQ(session.textRow(2), "");
    EXPECT_EQ(session.textRow(26), "");
    EXPECT_TRUE(session.textContains("Größe"));
    EXPECT_FALSE(session.textContains("Grosse"));
    EXPECT_EQ(session.screenText(), "  Größe" + std::string(24, '\n'));
    EXPECT_TRUE(session.graphicsShown());
    EXPECT_EQ(session.pixel(3, 4), 7);
    EXPECT_EQ(session.pixel(-1, 4), 0);
    EXPECT_EQ(session.countPixels(7), 2);
    // Colour -1 counts every pixel that is not 0: two of colour 7 and one of colour 2.
    EXPECT_EQ(session.countPixels(-1), 3);
    // The bounds are left, top, right, bottom, with both ends included: column 4 onwards drops (3,
    // 4), row 4 keeps (5, 4), and (6, 6) lies below.
    EXPECT_EQ(session.countPixels(-1, 4, 0, 639, 4), 1);
    EXPECT_EQ(session.countPixels(0, 0, 0, 9, 9), 97);
}

TEST(Session, AGivenDirectoryIsUsedAndKept) {
    const fractal_testing::TemporaryDirectory folder("session-test");
    const fs::path& directory = folder.path();
    std::ofstream(directory / "apar") << "x";
    {
        fractal_testing::SessionOptions options;
        options.directory = directory;
        // The relative name opens only if the program runs inside the given directory, so status 0
        // proves that it does.
        const auto session = runSession([] { return std::ifstream("apar").good() ? 0 : 1; }, "", options);
        EXPECT_EQ(session.exitStatus, 0);
    }
    EXPECT_TRUE(fs::exists(directory / "apar"));
}

}  // namespace
