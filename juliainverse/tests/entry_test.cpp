// Numbers typed over a picture that are not taken (the radii of the set
// iteration and the orbit start), and the file errors of the two stage
// pictures.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "common/fatal_error.hpp"
#include "common/stage_engine.hpp"
#include "julia_session.hpp"
#include "juliainverse/preimage_tree.hpp"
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

// A directory where a picture's file must go: the program ends with the
// common input/output report naming the file.
TEST(FileErrors, AFileThatCannotBeCreatedEndsTheProgramWithTheReport) {
    namespace fs = std::filesystem;
    struct Case {
        const char* blocked;
        std::string keys;
    };
    const Case cases[] = {
        {juliainverse::kOldTreeFile, "uk0\r0\rj1\r"},                       // the two preimages of the fixed point
        {juliainverse::kNewTreeFile, "uk0\r0\rj1\r"},                       // stage 1
        {common::kStageFileName, setIterationStart("0", "0", "2", "0.5")},  // the initial set
    };
    for (const Case& c : cases) {
        const fractal_testing::TemporaryDirectory directory("juliainverse-blocked");
        fs::create_directories(directory / c.blocked);
        const Session s = runJulia(c.keys + std::string(10, 'j'), {directory.path()});
        EXPECT_EQ(s.exitStatus, common::kIoErrorStatus) << c.blocked;
        EXPECT_TRUE(s.textContains(" Ein-/Ausgabefehler beim ")) << c.blocked << "\n" << s.screenText();
        EXPECT_TRUE(s.textContains(std::string("\"") + c.blocked + "\"")) << c.blocked << "\n" << s.screenText();
    }
}

}  // namespace
}  // namespace juliainverse_test
