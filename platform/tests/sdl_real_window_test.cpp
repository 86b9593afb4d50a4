// A small program for the real-window test (tests/window/window_smoke.sh):
// it runs only when that script starts it, on its private X server, and is
// skipped in ordinary test runs. It reads a line on the text console, shows
// a picture and reads a number while the picture is shown, and writes what
// it read to files the script checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/run.hpp"

namespace {

using namespace platform::literals;

void writeFile(const char* name, const std::string& utf8) {
    std::ofstream out(name, std::ios::binary);
    out << utf8 << '\n';
}

int smokeProgram() {
    platform::clearText();
    platform::lineEnd();
    platform::writeText(" Fenstertest"_cp);
    platform::lineEnd();
    platform::lineEnd();
    platform::writeText(" Name: "_cp);
    writeFile("name.txt", platform::fromCp437(platform::readLine()));

    platform::showGraphics();
    platform::setColour(4);
    for (int y = 100; y < 300; ++y) platform::line(100, y, 400, y);
    platform::setColour(1);
    platform::outTextXY(8, 440, "Zahl:"_cp);
    writeFile("number.txt", platform::fromCp437(platform::readLine()));

    platform::showText();
    platform::writeText(" Ende."_cp);
    platform::readKey();  // the script closes the window instead
    return 3;
}

TEST(SdlRealWindow, RunsTheSmokeProgramForTheWindowTest) {
    const char* requested = std::getenv("FRACTAL_WINDOW_TEST");
    if (requested == nullptr || std::string(requested) != "1") GTEST_SKIP() << "run by tests/window/window_smoke.sh";
    EXPECT_EQ(platform::runInWindow("fenstertest", smokeProgram), 0);
}

}  // namespace
