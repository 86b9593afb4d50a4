// Numbers typed over a picture that are not taken (the radii of the set
// iteration and the orbit start), and the file faults of the two stage
// pictures.
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "common/fatal_error.hpp"
#include "common/stage_engine.hpp"
#include "julia_session.hpp"
#include "juliainverse/preimage_tree.hpp"
#include "testing/file_size_limit.hpp"
#include "testing/temporary_directory.hpp"

namespace juliainverse_test {
namespace {

// A prompt reached by `keys`, and where the number accepted there is shown.
struct Prompt {
    const char* name;
    std::string keys;
    int column, y, colour;
    const char* accepted;  // the text shown for the typed "0.5"
};

const Prompt kPrompts[] = {
    {"outer radius", "i0\r0\rj", 18, kPromptRow, 7, "0.5"},
    // Taken, it closes the line; the status at the top shows it.
    {"inner radius", "i0\r0\rj2\r", 67, kTopRow, 7, "0.5"},
    // Menu k with r and n kept, c = 0, no grid, an orbit wanted.
    {"orbit start z[1]", "k\r\rj0\r0\rjnj", 18, 12 * 8, 9, "0.50"},
    {"orbit start z[2]", "k\r\rj0\r0\rjnj1\r", 18, 13 * 8, 9, "0.50"},
};

TEST(TypedNumbers, TextThatIsNoStoredRealIsAskedAgainWithThePictureUnchanged) {
    for (const Prompt& p : kPrompts) {
        const Session prompt = runJulia(p.keys);
        ASSERT_TRUE(prompt.exhausted) << p.name;
        for (const char* wrong : {"zwei", "", "1e99"}) {
            // While typed, the text is in the input band, not in the picture.
            const Session typing = runJulia(p.keys + wrong);
            EXPECT_TRUE(typing.device->lineEdit.active) << p.name << " " << wrong;
            EXPECT_EQ(typing.device->lineEdit.text, wrong) << p.name;
            EXPECT_EQ(typing.device->frame.pixels, prompt.device->frame.pixels) << p.name << " " << wrong;
            // Entered, it is not taken: a fresh line at the same prompt.
            const Session refused = runJulia(p.keys + wrong + "\r");
            ASSERT_TRUE(refused.exhausted) << p.name << " " << wrong;
            EXPECT_TRUE(refused.device->lineEdit.active) << p.name << " " << wrong;
            EXPECT_EQ(refused.device->lineEdit.text, "") << p.name << " " << wrong;
            EXPECT_EQ(refused.device->frame.pixels, prompt.device->frame.pixels) << p.name << " " << wrong;
            // The next line that parses is taken and shown.
            const Session accepted = runJulia(p.keys + wrong + "\r0.5\r");
            EXPECT_TRUE(showsTextAt(accepted, p.column, p.y, p.accepted, p.colour)) << p.name << " " << wrong;
        }
    }
}

// A stage file that cannot be made, written or grown (a directory at its
// name, a full disk) ends the stages with the reason instead of the
// program: the picture as far as it was drawn, the stage number of the last
// stage drawn, "Ende (n) ?", and only n, after which the picture goes on as
// after its last stage.
TEST(FileErrors, AStageFileThatCannotBeWrittenEndsTheStagesNotTheProgram) {
    namespace fs = std::filesystem;
    const std::string tree = "uk0\r0\rj1\r";  // fixed point 1 of c = 0; stage 1 follows at once
    const std::string set = setIterationStart("0", "0", "2", "0.5");
    struct Case {
        const char* what;
        std::string keys;
        const char* blocked;  // a directory at this name, or none
        rlim_t fileSizeLimit;
        bool setIteration;
        const char* stage;
        const char* reason;
    };
    const Case cases[] = {
        {"the tree's start file", tree, juliainverse::kOldTreeFile, RLIM_INFINITY, false, " 0",
         "Stufe abgebrochen: Anlegen der Datei \"oldjulia\": Ist ein Verzeichnis"},
        {"the tree's first stage", tree, juliainverse::kNewTreeFile, RLIM_INFINITY, false, " 1",
         "Stufe abgebrochen: Anlegen der Datei \"newjulia\": Ist ein Verzeichnis"},
        {"a tree stage beyond a full disk", tree + std::string(11, 'j'), nullptr, 64 * 1024, false, "12",
         "Stufe abgebrochen: Schreiben der Datei \"newjulia\": Die Datei ist zu groß"},
        {"the initial set's file", set, common::kStageFileName, RLIM_INFINITY, true, "  0",
         "Stufe abgebrochen: Anlegen der Datei \"screen0\": Ist ein Verzeichnis"},
        {"the initial set beyond a full disk", set, nullptr, 64 * 1024, true, "  0",
         "Stufe abgebrochen: Schreiben der Datei \"screen0\": Die Datei ist zu groß"},
    };
    // The initial set as drawn when nothing fails: at its first "weiter".
    const Session drawnSet = runJulia(set);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fractal_testing::TemporaryDirectory directory("juliainverse-blocked");
        if (c.blocked != nullptr) fs::create_directories(directory / c.blocked);
        const auto run = [&](const std::string& keys) {
            const fractal_testing::FileSizeLimit limit(c.fileSizeLimit);
            EXPECT_TRUE(limit.set());
            return runJulia(keys, {directory.path()});
        };
        const Session s = run(c.keys + "jj");  // j is not taken
        ASSERT_TRUE(s.exhausted) << s.screenText();
        EXPECT_EQ(s.exitStatus, 0);
        ASSERT_TRUE(s.graphicsShown());
        const int promptRow = c.setIteration ? kPromptRow : kLastRow;
        const int reasonRow = c.setIteration ? kLastRow : kPromptRow;
        EXPECT_EQ(fractal_testing::pictureText(s, 8, reasonRow, 79, 7), c.reason);
        EXPECT_TRUE(showsPictureText(s, "Ende (n) ?", 639 - 15 * 8, promptRow, 7));
        const int numberColumn = c.setIteration ? 7 : 9;
        EXPECT_EQ(
            fractal_testing::pictureText(s, 8 * numberColumn, promptRow, static_cast<int>(std::strlen(c.stage)), 7),
            c.stage);
        if (c.setIteration) {
            // The whole initial set is drawn all the same.
            EXPECT_EQ(s.countPixels(1, 0, 0, 639, kPromptRow - 1), drawnSet.countPixels(1, 0, 0, 639, kPromptRow - 1));
        }
        const Session after = run(c.keys + "jjn");
        ASSERT_TRUE(after.exhausted);
        if (c.setIteration) {
            EXPECT_TRUE(showsTextAt(after, 70, kPromptRow, "Taste", 7));
        } else {
            EXPECT_FALSE(after.graphicsShown());
            EXPECT_EQ(after.textRow(2), " Auswahlmenu:");
        }
    }
}

}  // namespace
}  // namespace juliainverse_test
