// Stages whose file cannot be made, written or grown, and stages that would
// not fit on the disk: the stage is not drawn, the reason takes the row of
// "Nächste Stufe:'j'", the picture and the stage number stay, and the keys
// of the stage loop go on (j tries again, m goes to the menu, e ends).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "limitset_session.hpp"
#include "testing/file_size_limit.hpp"
#include "testing/small_disk.hpp"
#include "testing/temporary_directory.hpp"

namespace limitset_test {
namespace {

namespace fs = std::filesystem;

constexpr int kReasonRow = 479 - 16;

Session runIn(const fs::path& directory, const std::string& keys, std::optional<platform::StorageQuota> quota = {}) {
    fractal_testing::SessionOptions options;
    options.directory = directory;
    options.quota = quota;
    return fractal_testing::runSession(limitset::runLimitSetProgram, keys, options);
}

// The rows of the picture above the key lines.
std::vector<std::uint8_t> picture(const Session& s) {
    std::vector<std::uint8_t> rows;
    for (int y = 0; y <= kPictureBottom; ++y)
        for (int x = 0; x <= 639; ++x) rows.push_back(static_cast<std::uint8_t>(s.pixel(x, y)));
    return rows;
}

TEST(StageFaults, AStageThatCannotBeWrittenIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;
        rlim_t fileSizeLimit;
        std::optional<platform::StorageQuota> quota;
        const char* reason;
        bool written;  // the stage began to write its file (which is then left empty)
    };
    const Case cases[] = {
        {"a directory at the stage file's name", [](const fs::path& d) { fs::create_directory(d / "screen0"); },
         RLIM_INFINITY, std::nullopt, "Keine neue Stufe: Anlegen der Datei \"screen0\": Ist ein Verzeichnis", false},
        {"a FIFO at the stage file's name",
         [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "screen0").c_str(), 0666), 0); }, RLIM_INFINITY, std::nullopt,
         "Keine neue Stufe: Anlegen der Datei \"screen0\": Keine gewöhnliche Datei (ein...", false},
        {"a file that cannot grow (a full disk)",
         {},
         64 * 1024,
         std::nullopt,
         "Keine neue Stufe: Schreiben der Datei \"screen0\": Die Datei ist zu groß",
         true},
        {"a stage too large for a 2 MiB disk",
         {},
         RLIM_INFINITY,
         platform::StorageQuota{std::uint64_t{2} << 20, std::uint64_t{2} << 20},
         "Zu wenig Platz auf dem Datenträger für die nächste Stufe (3 MB nötig)",
         false},
    };
    // Koch's curve from the full square: its initial set at "Taste".
    const Session initial = runLimitSet("1\ri2\r");
    ASSERT_TRUE(initial.exhausted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fractal_testing::TemporaryDirectory directory("limitset-fault");
        if (c.prepare) c.prepare(directory.path());
        const auto run = [&](const std::string& keys) {
            const fractal_testing::FileSizeLimit limit(c.fileSizeLimit);
            EXPECT_TRUE(limit.set());
            return runIn(directory.path(), keys, c.quota);
        };
        for (const std::string& keys : {firstStage(1, 2), firstStage(1, 2) + "j"}) {
            SCOPED_TRACE(keys);  // the first stage, and j tries it again
            const Session refused = run(keys);
            ASSERT_TRUE(refused.exhausted);
            EXPECT_EQ(refused.exitStatus, 0);
            ASSERT_TRUE(refused.graphicsShown());
            EXPECT_EQ(picture(refused), picture(initial));
            EXPECT_EQ(pictureText(refused, 8, kReasonRow, 79, 7), c.reason);
            EXPECT_TRUE(showsPictureText(refused, "Stufe", 8, 471, 7));
            EXPECT_TRUE(showsPictureText(refused, "  0", 48, 471, 7, AroundLetters::cleared));
            ASSERT_FALSE(refused.titles.empty());
            EXPECT_EQ(refused.titles.back(), "Koch-Kurve");
        }
        const Session menu = run(firstStage(1, 2) + "m");
        ASSERT_TRUE(menu.exhausted);
        EXPECT_FALSE(menu.graphicsShown());
        EXPECT_EQ(menu.textRow(2), " Grenzmenge:");
        const Session ended = run(firstStage(1, 2) + "e ");
        EXPECT_FALSE(ended.exhausted);
        EXPECT_EQ(ended.exitStatus, 0);
        // Nothing of a stage that could not be written is left filling the disk.
        if (c.written) {
            EXPECT_EQ(fs::file_size(directory / "screen0"), 0u);
        }
    }
}

// A read-only folder (a disk mounted read-only, which stops root too): the
// stage says so and the program goes on.
TEST(StageFaults, AReadOnlyFolderRefusesTheStage) {
    fractal_testing::SmallDisk disk(std::uint64_t{64} << 20);
    if (!disk.mounted()) GTEST_SKIP() << disk.failure();
    if (!disk.makeReadOnly()) GTEST_SKIP() << disk.failure();
    const Session refused = runIn(disk.path(), firstStage(1, 2));
    ASSERT_TRUE(refused.exhausted);
    EXPECT_EQ(refused.exitStatus, 0);
    EXPECT_EQ(pictureText(refused, 8, kReasonRow, 79, 7),
              "Keine neue Stufe: Anlegen der Datei \"screen0\": Das Dateisystem ist nur lesbar");
    EXPECT_EQ(picture(refused), picture(runLimitSet("1\ri2\r")));
    const Session menu = runIn(disk.path(), firstStage(1, 2) + "m");
    EXPECT_EQ(menu.textRow(2), " Grenzmenge:");
}

// A stage that fails after others were drawn leaves the last one drawn on
// the screen, with its number; its file is emptied, not left half written.
TEST(StageFaults, AStageThatCannotGrowLeavesTheStageBefore) {
    // Koch's curve from the unit interval: once its lines are thin, the
    // stage file grows from stage to stage. A limit above the files of
    // stages 1 to k and below that of stage k + 1 lets stage k be drawn and
    // refuses k + 1.
    std::vector<Session> stages;
    std::string keys = firstStage(1, 10);
    for (int k = 1; k <= 6; ++k, keys += "j") stages.push_back(runLimitSet(keys));
    std::size_t k = 1;
    std::size_t largest = stages[0].fileBytes("screen0").size();
    while (k < stages.size() && stages[k].fileBytes("screen0").size() < largest + 1000)
        largest = std::max(largest, stages[k++].fileBytes("screen0").size());
    ASSERT_LT(k, stages.size());
    const Session& drawn = stages[k - 1];  // stage k
    const std::size_t limit = (largest + stages[k].fileBytes("screen0").size()) / 2;
    const fractal_testing::TemporaryDirectory directory("limitset-grow");
    const Session refused = [&] {
        const fractal_testing::FileSizeLimit limited(limit);
        EXPECT_TRUE(limited.set());
        return runIn(directory.path(), firstStage(1, 10) + std::string(k, 'j'));
    }();
    ASSERT_TRUE(refused.exhausted);
    EXPECT_EQ(picture(refused), picture(drawn));
    EXPECT_EQ(pictureText(refused, 8, kReasonRow, 79, 7),
              "Keine neue Stufe: Schreiben der Datei \"screen0\": Die Datei ist zu groß");
    const std::string number = "  " + std::to_string(k);
    EXPECT_TRUE(showsPictureText(refused, number, 48, 471, 7, AroundLetters::cleared));
    EXPECT_EQ(refused.titles.back(), "Koch-Kurve, Stufe " + std::to_string(k));
    EXPECT_EQ(fs::file_size(directory / "screen0"), 0u);
}

}  // namespace
}  // namespace limitset_test
