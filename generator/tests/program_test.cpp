// The shell: main menu, end, scratch files, window table and window dialogue.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "common/fatal_error.hpp"

#include "generator/generator_program.hpp"
#include "generator/main_menu.hpp"
#include "generator_fixture.hpp"
#include "platform/cp437.hpp"

using namespace generator_tests;

namespace {

const double kRoot3 = std::sqrt(3.0);
const std::vector<Point> kKochStage1{{-1, 0}, {-1.0 / 3, 0}, {0, kRoot3 / 3}, {1.0 / 3, 0}, {1, 0}};
const common::WorldWindow kWindow1{-1.2, 1.2, -0.6, 1.2};
const common::WorldWindow kWindow15{-0.8, 1.6, -1.2, 0.6};
// Letter g with a closed end and the Koch nodes kept by Enter.
const std::string kConstructKochKeys = "gj\r\r\r\r\r\r\r\r\rj\rn";

void expectKochStage1In(const fractal_testing::Session& s, const common::WorldWindow& w) {
    const auto segments = polygonOnScreen(w, kKochStage1);
    EXPECT_GE(expectSegmentColours(s, segments, [](int) { return 1; }), 3);
    EXPECT_EQ(pixelsOffSegments(s, segments), 0);
}

TEST(Program, MainMenuLinesAndIgnoredKeys) {
    const auto s = runGenerator("xz7");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.textRow(1), "");
    const char* expected[] = {
        " Cantor-Menge ........................ c", " Aufruf eines Generators ............. a",
        " Konstruktion eines Generators ....... g", " Lebesgue-Funktion ................... l",
        " Bilddaten ändern .................... b", " Dimension ........................... d",
        " Programm-Ende ....................... e",
    };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.textRow(2 + i), expected[i]);
        EXPECT_EQ(platform::toCp437(generator::kMainMenuLines[static_cast<std::size_t>(i)]).size(), 40u);
    }
    EXPECT_EQ(s.textRow(9), "");
    EXPECT_FALSE(s.graphicsShown());
}

TEST(Program, EndsWithExitCodeZeroAndLeavesTheScratchFiles) {
    const auto s = runGenerator(catalogueKeys(1, 2) + "n" + catalogueKeys(15, 2) + "n" + "c\r\r\r\r\rjn" + "lsn" + "e");
    EXPECT_FALSE(s.exhausted);
    EXPECT_EQ(s.exitStatus, 0);
    for (const char* name : {"oldnodes", "newnodes", "oldsegs", "newsegs", "oldints", "newints"}) {
        EXPECT_TRUE(s.fileExists(name)) << name;
    }
    EXPECT_EQ(s.fileBytes("oldnodes").size(), 4u * 12u);
    EXPECT_EQ(s.fileBytes("newnodes").size(), 4u * 12u);
    EXPECT_EQ(s.fileBytes("oldsegs").size(), 12u * 24u);
    EXPECT_EQ(s.fileBytes("oldints").size(), 2u * 12u);  // the Lebesgue stage 1 came last
}

TEST(Program, ConstructedGeneratorKeepsTheWindowOfGenerator15) {
    const auto s = runGenerator(catalogueKeys(15, 2) + "n" + kConstructKochKeys);
    ASSERT_TRUE(s.exhausted);
    expectKochStage1In(s, kWindow15);
}

TEST(Program, CantorUsesTheWindowOfTheLastCatalogueGenerator) {
    const auto s = runGenerator(catalogueKeys(15, 2) + "n" + "c\r\r\r\r\rj");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.pixel(0, 200), 1);  // [-1, 1] starts left of xmin = -0.8
    EXPECT_EQ(s.pixel(screenX(kWindow15, 0.9), 200), 1);
    EXPECT_EQ(s.pixel(screenX(kWindow15, 1.1), 200), 0);
}

// l = 1.2 = r is refused; the window becomes -1..2 x -1..1.
const std::string kWindowEdits = "bl1.2\r-1\rr2\ru-1\ro1\r";
const std::string kWindowKeys = kWindowEdits + "n";
const common::WorldWindow kTypedWindow{-1, 2, -1, 1};

TEST(Program, WindowDialogueListsBoundsAndRefusesAnEmptyWidth) {
    const auto s = runGenerator(kWindowEdits);
    ASSERT_TRUE(s.exhausted);
    const char* expected[] = {"",
                              " links:      -1.2 ... l",
                              " rechts:      1.2 ... r",
                              " unten:      -0.6 ... u",
                              " oben:        1.2 ... o",
                              "",
                              " Änderung (l,r,u,o,n)?",
                              " links = -1.0",
                              "",
                              " Änderung (l,r,u,o,n)?",
                              " rechts =2.0",  // every bound is edited at column 10
                              "",
                              " Änderung (l,r,u,o,n)?",
                              " unten = -1.0",
                              "",
                              " Änderung (l,r,u,o,n)?",
                              " oben =  1.0"};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(s.textRow(2 + i), expected[i]) << "row " << 2 + i;
}

TEST(Program, TypedWindowAppliesOnlyToConstructedGenerators) {
    expectKochStage1In(runGenerator(kWindowKeys + kConstructKochKeys), kTypedWindow);
    expectKochStage1In(runGenerator(kWindowKeys + catalogueKeys(1, 2)), kWindow1);
    const auto cantor = runGenerator(kWindowKeys + "c\r\r\r\r\rj");
    EXPECT_EQ(cantor.pixel(screenX(kWindow1, -0.9), 200), 1);
    EXPECT_EQ(cantor.pixel(screenX(kWindow1, -1.1), 200), 0);
}

TEST(Program, WindowDialogueAnsweredNLeavesTheWindow) {
    expectKochStage1In(runGenerator("bn" + kConstructKochKeys), kWindow1);
}

TEST(Program, FullDiskEndsWithTheWriteErrorReport) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::string pattern = (std::filesystem::temp_directory_path() / "generator-full-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path directory(pattern);
    std::filesystem::create_symlink("/dev/full", directory / "newnodes");  // every write: no space
    {
        fractal_testing::SessionOptions options;
        options.directory = directory;
        const auto s = fractal_testing::runSession(generator::runGeneratorProgram, catalogueKeys(1, 2) + "j", options);
        EXPECT_EQ(s.exitStatus, common::kIoErrorStatus);
        EXPECT_FALSE(s.graphicsShown());
        EXPECT_TRUE(s.textContains(" Ein-/Ausgabefehler beim Schreiben der Datei \"newnodes\": Kein Platz"))
            << s.screenText();
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
