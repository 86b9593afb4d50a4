// The notices before a program's first menu: the launcher's word on the
// folder it chose, shown whole and broken between words, ending in the key
// that goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "console/notice_screen.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"

namespace {

std::vector<std::string> rows(const platform::HeadlessResult& result) {
    std::vector<std::string> out;
    std::istringstream text(platform::textAsUtf8(result.device->text));
    for (std::string row; std::getline(text, row);) out.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
    return out;
}

bool ran = false;
int launchedProgram() {
    platform::tellLauncherNotice();
    ran = true;
    return 0;
}

class LauncherNotice : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv(platform::kLauncherNoticeVariable); }
};

// The launcher's lines, each a paragraph: a long one broken between words
// behind one blank column, then the key that goes on; the program runs after
// the key, and the notice is gone from the environment.
TEST_F(LauncherNotice, IsShownBeforeTheFirstMenuUntilAKey) {
    const std::string why =
        "Der Ordner ~/Dokumente/Fraktale/limitset kann nicht angelegt werden: in ~/Dokumente darf nichts angelegt "
        "werden.";
    ::setenv(platform::kLauncherNoticeVariable,
             (why + "\n\nlimitset legt seine Dateien deshalb in ~/Fraktale/limitset ab.").c_str(), 1);
    ran = false;
    const auto waiting = platform::runHeadless(launchedProgram, "");
    EXPECT_TRUE(waiting.exhausted);
    EXPECT_FALSE(ran);
    const std::vector<std::string> expected = {
        "",
        " Der Ordner ~/Dokumente/Fraktale/limitset kann nicht angelegt werden: in",
        " ~/Dokumente darf nichts angelegt werden.",
        "",
        " limitset legt seine Dateien deshalb in ~/Fraktale/limitset ab.",
        "",
        " Weiter mit einer Taste.",
    };
    const std::vector<std::string> shown = rows(waiting);
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(std::getenv(platform::kLauncherNoticeVariable), nullptr);

    ::setenv(platform::kLauncherNoticeVariable, why.c_str(), 1);
    ran = false;
    EXPECT_EQ(platform::runHeadless(launchedProgram, "x").exitStatus, 0);
    EXPECT_TRUE(ran);
}

// Without a notice, or with one of blank lines only, the program starts at
// once and no key is taken.
TEST_F(LauncherNotice, NoneMeansNoWait) {
    for (const char* notice : {static_cast<const char*>(nullptr), "", "\n  \n"}) {
        if (notice != nullptr) ::setenv(platform::kLauncherNoticeVariable, notice, 1);
        ran = false;
        const auto run = platform::runHeadless(launchedProgram, "");
        EXPECT_FALSE(run.exhausted) << (notice ? notice : "none");
        EXPECT_TRUE(ran);
    }
}

// A notice longer than the console keeps its key line on the screen, and a
// word longer than a row is cut rather than lost.
TEST_F(LauncherNotice, ALongNoticeKeepsItsKeyLine) {
    std::string notice;
    for (int i = 0; i < 30; ++i) notice += "Zeile " + std::to_string(i) + "\n";
    notice += std::string(100, 'x');
    ::setenv(platform::kLauncherNoticeVariable, notice.c_str(), 1);
    const std::vector<std::string> shown = rows(platform::runHeadless(launchedProgram, ""));
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[24], " Weiter mit einer Taste.");
    EXPECT_EQ(shown[1], " Zeile 0");
    ::setenv(platform::kLauncherNoticeVariable, std::string(100, 'x').c_str(), 1);
    const std::vector<std::string> cut = rows(platform::runHeadless(launchedProgram, ""));
    EXPECT_EQ(cut[1], " " + std::string(79, 'x'));
    EXPECT_EQ(cut[2], " " + std::string(21, 'x'));
}

}  // namespace
