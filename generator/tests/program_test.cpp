// The shell: main menu, end, scratch files, window table and window dialogue.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "common/fatal_error.hpp"
#include "common/record_file.hpp"

#include "generator/generator_program.hpp"
#include "generator/main_menu.hpp"
#include "generator/records.hpp"
#include "generator_fixture.hpp"
#include "platform/cp437.hpp"
#include "testing/file_size_limit.hpp"
#include "testing/small_disk.hpp"
#include "testing/temporary_directory.hpp"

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

// A stage whose files would not leave the disk's margin free is refused
// before it starts: the status line says so, only n is taken, the picture
// stays. On a 64 KiB disk, whose margin is a quarter of it, Koch stage 5
// (1024 nodes, 2 x 12 kB) fits and stage 6 (2 x 49 kB) does not.
TEST(Program, StageThatDoesNotFitTheDiskIsRefused) {
    fractal_testing::SmallDisk disk(64u << 10);
    if (!disk.mounted()) GTEST_SKIP() << disk.failure();
    fractal_testing::SessionOptions options;
    options.directory = disk.path();
    const std::string toStage5 = catalogueKeys(1, 2) + "jjjj";
    const auto before = fractal_testing::runSession(generator::runGeneratorProgram, toStage5, options);
    ASSERT_TRUE(before.exhausted);
    const long picturePixels = before.countPixels(-1, 0, 0, 639, 440);
    const auto refused = fractal_testing::runSession(generator::runGeneratorProgram, toStage5 + "jjj", options);
    ASSERT_TRUE(refused.exhausted);
    EXPECT_TRUE(refused.graphicsShown());
    EXPECT_EQ(refused.countPixels(-1, 0, 0, 639, 440), picturePixels);
    EXPECT_EQ(readNodes(refused).size(), 1024u);  // stage 5 stays in the file
    EXPECT_TRUE(showsPictureText(refused, " Ende (n)", 400, 463, 7, AroundLetters::cleared));
    EXPECT_TRUE(showsPictureText(refused, "Zu wenig Platz auf dem Datenträger für die nächste Stufe (88 kB nötig)", 8,
                                 471, 7, AroundLetters::cleared));
    const auto back = fractal_testing::runSession(generator::runGeneratorProgram, toStage5 + "jjn", options);
    ASSERT_TRUE(back.exhausted);
    EXPECT_FALSE(back.graphicsShown());
    EXPECT_TRUE(back.textContains(" Cantor-Menge ........................ c"));

    // From 1 MB on the need is told in MB: on 4 MiB (margin 1 MiB) stage 8
    // fits and stage 9 needs 2 x 3.1 MB less the 1.6 MB there now.
    fractal_testing::SmallDisk larger(4u << 20);
    if (!larger.mounted()) GTEST_SKIP() << larger.failure();
    options.directory = larger.path();
    const auto refusedInMb = fractal_testing::runSession(generator::runGeneratorProgram, toStage5 + "jjjj", options);
    EXPECT_EQ(readNodes(refusedInMb).size(), 65536u);  // stage 8
    EXPECT_TRUE(showsPictureText(refusedInMb, "Zu wenig Platz auf dem Datenträger für die nächste Stufe (6 MB nötig)",
                                 8, 471, 7, AroundLetters::cleared));
}

// A Cantor pattern that grows the intervals ninefold every stage reaches
// the largest stored real after about 40 stages: the stage that would not
// fit is refused instead of ending the program.
TEST(Program, CantorStageBeyondTheStoredRealsIsRefused) {
    const auto s = runGenerator("c1\r0\r9\rj" + std::string(60, 'j'));
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.exitStatus, 0);
    EXPECT_TRUE(s.graphicsShown());
    EXPECT_TRUE(showsPictureText(s, "Die Zahlen der nächsten Stufe sind für die Dateien zu groß", 8, 471, 7,
                                 AroundLetters::cleared));
    const auto intervals = readIntervals(s);
    ASSERT_EQ(intervals.size(), 1u);
    // The last stage computed: (-1, -1 + 2 * 9^k) with k about 40.
    const double k = std::log((intervals[0].second + 1) / 2) / std::log(9.0);
    EXPECT_NEAR(k, std::round(k), 1e-6);
    EXPECT_GE(k, 38);
    EXPECT_TRUE(std::isfinite(intervals[0].second));
}

// The copy from the new to the old scratch file on a full disk reports the
// full disk (not a hardware fault).
TEST(Program, CopyOnAFullDiskReportsNoSpace) {
    fractal_testing::SmallDisk disk(1u << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.failure();
    fractal_testing::SessionOptions options;
    options.directory = disk.path();
    const auto s = fractal_testing::runWithDevice(
        [] {
            common::RecordFile file(generator::kNewNodesFile, generator::kNodeRecordSize);
            file.create();
            for (int i = 0; i < 50000; ++i) generator::writeNode(file, {1.0 * i, 2.0});  // 600 kB
            file.close();
            common::copyRecordFile(generator::kNewNodesFile, generator::kOldNodesFile, generator::kNodeRecordSize);
            ADD_FAILURE() << "the copy returned";
        },
        {}, options);
    EXPECT_EQ(s.exitStatus, common::kIoErrorStatus);
    EXPECT_TRUE(s.textContains(" Ein-/Ausgabefehler beim Schreiben der Datei \"oldnodes\": Kein Platz auf dem"))
        << s.screenText();
    EXPECT_FALSE(s.textContains("Hardwarefehler"));
}

// A symbolic link where a scratch file goes is replaced by the file: the
// stage records never reach the link's target outside the directory.
TEST(Program, ScratchFileLinksAreReplacedNotWrittenThrough) {
    namespace fs = std::filesystem;
    const fractal_testing::TemporaryDirectory outside("generator-outside");
    const fractal_testing::TemporaryDirectory scratch("generator-scratch");
    for (const char* file : {"oldnodes", "newnodes"}) {
        std::ofstream(outside / file) << "fremd";
        fs::create_symlink(outside / file, scratch / file);
    }
    fractal_testing::SessionOptions options;
    options.directory = scratch.path();
    const auto s = fractal_testing::runSession(generator::runGeneratorProgram, catalogueKeys(1, 2) + "jj", options);
    EXPECT_TRUE(s.exhausted) << s.screenText();
    for (const char* file : {"oldnodes", "newnodes"}) {
        EXPECT_FALSE(fs::is_symlink(scratch / file)) << file;
        EXPECT_GT(fs::file_size(scratch / file), 0u) << file;
        std::ifstream in(outside / file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fremd") << file;
    }
}

// A scratch file that cannot be made, written or grown (a pipe, a link to
// a device or a directory at its name, a full disk) ends the picture's
// stages with the reason instead of the program: the picture stays as far
// as it was drawn, only n is read, and n goes back to the main menu.
TEST(Program, ScratchFileFaultsEndTheStagesNotTheProgram) {
    namespace fs = std::filesystem;
    enum class At { fifo, directory, none };
    struct Case {
        const char* name;
        std::string keys;  // up to the stage that fails
        const char* file;
        At at;
        rlim_t fileSizeLimit;
        std::string stage;  // the stage number shown with the reason
        int numberColumn;
        const char* reason;
    };
    const Case cases[] = {
        {"Koch nodes a FIFO", catalogueKeys(1, 2), "newnodes", At::fifo, RLIM_INFINITY, " 1", 7,
         "Stufe abgebrochen: Anlegen der Datei \"newnodes\": Keine gewöhnliche Datei..."},
        {"Cantor intervals a FIFO", "c\r\r\r\r\rj", "newints", At::fifo, RLIM_INFINITY, " 1", 8,
         "Stufe abgebrochen: Anlegen der Datei \"newints\": Keine gewöhnliche Datei (ein..."},
        {"segments a FIFO from the start", catalogueKeys(15, 2), "oldsegs", At::fifo, RLIM_INFINITY, " 0", 7,
         "Stufe abgebrochen: Anlegen der Datei \"oldsegs\": Keine gewöhnliche Datei (ein..."},
        {"Lebesgue intervals a FIFO from the start", "ls", "oldints", At::fifo, RLIM_INFINITY, " 0", 7,
         "Stufe abgebrochen: Anlegen der Datei \"oldints\": Keine gewöhnliche Datei (ein..."},
        {"Koch nodes a directory from the start", catalogueKeys(1, 2), "oldnodes", At::directory, RLIM_INFINITY, " 0",
         7, "Stufe abgebrochen: Anlegen der Datei \"oldnodes\": Ist ein Verzeichnis"},
        {"a full disk at Koch stage 6", catalogueKeys(1, 2) + "jjjjj", "", At::none, 40 * 1024, " 6", 7,
         "Stufe abgebrochen: Schreiben der Datei \"newnodes\": Die Datei ist zu groß"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fractal_testing::TemporaryDirectory scratch("generator-scratch");
        const fs::path& directory = scratch.path();
        const fs::path at = directory / c.file;
        switch (c.at) {
            case At::fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); break;
            case At::directory: fs::create_directory(at); break;
            case At::none: break;
        }
        fractal_testing::SessionOptions options;
        options.directory = directory;
        const auto run = [&](const std::string& keys) {
            const fractal_testing::FileSizeLimit limit(c.fileSizeLimit);
            EXPECT_TRUE(limit.set());
            return fractal_testing::runSession(generator::runGeneratorProgram, keys, options);
        };
        const auto s = run(c.keys + "jj");  // j is not taken
        ASSERT_TRUE(s.exhausted) << s.screenText();
        EXPECT_EQ(s.exitStatus, 0);
        ASSERT_TRUE(s.graphicsShown());
        EXPECT_EQ(pictureText(s, 8, 471, 79, 7), c.reason);
        EXPECT_TRUE(showsPictureText(s, " Ende (n)", 400, 463, 7, AroundLetters::cleared));
        EXPECT_EQ(pictureText(s, 8 * c.numberColumn, 463, 2, 7), c.stage);
        const auto back = run(c.keys + "jjn");
        ASSERT_TRUE(back.exhausted);
        EXPECT_FALSE(back.graphicsShown());
        EXPECT_TRUE(back.textContains(" Cantor-Menge ........................ c"));
    }
}

// A node typed far out grows the curve past the largest stored real within
// a stage: that stage is refused before anything of it is written, the
// picture and the files of the stage before stay.
TEST(Program, CurveStageBeyondTheStoredRealsIsRefused) {
    // Two segments, node 1 at (1e30, 0), node 2 at (1, 0); one colour, no
    // division point; stage 1, then j.
    const std::string keys = "gj2\r1e30\r0\r1\r0\rj1\rn";
    const auto stage1 = runGenerator(keys);
    ASSERT_TRUE(stage1.exhausted);
    const auto refused = runGenerator(keys + "jj");
    ASSERT_TRUE(refused.exhausted);
    EXPECT_EQ(refused.exitStatus, 0);
    EXPECT_TRUE(showsPictureText(refused, "Die Zahlen der nächsten Stufe sind für die Dateien zu groß", 8, 471, 7,
                                 AroundLetters::cleared));
    EXPECT_EQ(pictureText(refused, 56, 463, 2, 7), " 1");
    EXPECT_EQ(refused.countPixels(1, 0, 0, 639, 440), stage1.countPixels(1, 0, 0, 639, 440));
    EXPECT_EQ(refused.fileBytes("oldnodes"), stage1.fileBytes("oldnodes"));
    EXPECT_EQ(refused.fileBytes("newnodes"), stage1.fileBytes("newnodes"));
    const auto back = runGenerator(keys + "jn");
    EXPECT_TRUE(back.textContains(" Cantor-Menge ........................ c"));
    // Curves whose nodes stay near the unit interval go on as far as asked.
    const auto koch = runGenerator(catalogueKeys(1, 2) + std::string(7, 'j'));
    EXPECT_EQ(readNodes(koch).size(), 65536u);
}

}  // namespace
