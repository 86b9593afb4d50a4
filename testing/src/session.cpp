// Whole-program runs for the tests: a fresh directory, a key script into the
// headless back end, and read-outs of what the program left behind.
#include "testing/session.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/image.hpp"
#include "testing/temporary_directory.hpp"

namespace fractal_testing {

namespace fs = std::filesystem;

namespace {

// For an empty or all-blank text find_last_not_of gives npos, and everything is erased.
std::string withoutTrailingBlanks(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// The console rows as the screenshots' text files have them, trailing
// blanks removed; 25 empty rows without a device.
std::vector<std::string> consoleRows(const platform::Device* device) {
    // Callers index the rows and take the front one without a check, so the list must not be empty
    // even when no device is there.
    if (device == nullptr) return std::vector<std::string>(platform::kTextRows);
    std::vector<std::string> rows;
    std::istringstream lines(platform::textAsUtf8(device->text));
    for (std::string row; std::getline(lines, row);) rows.push_back(withoutTrailingBlanks(std::move(row)));
    return rows;
}

std::string currentTestStem() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string stem =
        info == nullptr ? std::string("session") : std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests carry '/' in their names, which in a file name would be taken for a
    // subdirectory.
    std::replace(stem.begin(), stem.end(), '/', '_');
    return stem;
}

}  // namespace

// Looks at the state of the running test, so a Session has to be destroyed within its test for a
// failure to count. The screen is saved first, then the directory is removed, or kept if the test
// failed. Only a directory made by runSession is removed, never one the test passed in. A
// moved-from Session no longer owns the directory and has no device, so it does nothing here.
// Nothing may be thrown out of a destructor, hence the catch.
Session::~Session() {
    try {
        const bool failed = ::testing::Test::HasFailure();
        if (failed && device) saveArtifacts();
        if (ownsDirectory_.owned && !directory.empty()) {
            if (failed) {
                std::cerr << "[session] kept the run's directory " << directory.string() << '\n';
            } else {
                std::error_code error;
                fs::remove_all(directory, error);
            }
        }
    } catch (...) {
        // A destructor reports nothing more; the test result stands.
    }
}

void Session::saveArtifacts() const {
    // Uses the directory the test started in, since the working directory may be another one by
    // now; a Session that runSession did not make has no such root and falls back to the current
    // one.
    const fs::path folder = (artifactRoot_.empty() ? fs::current_path() : artifactRoot_) / "test-artifacts";
    std::error_code error;
    fs::create_directories(folder, error);
    const std::string pngPath = platform::freshScreenshotName(folder.string(), currentTestStem(), ".png");
    if (pngPath.empty() || !platform::writePng(pngPath, platform::renderShown(*device))) {
        std::cerr << "[session] could not save a screenshot in " << folder.string() << '\n';
        return;
    }
    // The text takes the picture's name with another extension, so the two stay together when the
    // name was already in use.
    const fs::path textPath = fs::path(pngPath).replace_extension(".txt");
    std::ofstream(textPath, std::ios::binary) << platform::textAsUtf8(device->text);
    std::cerr << "[session] screen saved as " << pngPath << " (console text: " << textPath.string() << ")\n";
}

std::string Session::textRow(int row) const {
    // Rows count from 1 as on the console, the vector from 0: row 25 is element 24.
    if (row < 1 || row > platform::kTextRows) return {};
    return consoleRows(device.get())[static_cast<std::size_t>(row - 1)];
}

std::string Session::screenText() const {
    const std::vector<std::string> rows = consoleRows(device.get());
    std::string text = rows.front();
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) text += '\n' + *row;
    return text;
}

bool Session::textContains(std::string_view utf8) const {
    const std::vector<std::string> rows = consoleRows(device.get());
    return std::any_of(rows.begin(), rows.end(),
                       [&](const std::string& row) { return row.find(utf8) != std::string::npos; });
}

int Session::pixel(int x, int y) const {
    // Outside the screen, or without a device, a pixel reads as 0 like an unlit one, so checks
    // that look around a point need no special case at the edges.
    if (!device || x < 0 || x > platform::kMaxX || y < 0 || y > platform::kMaxY) return 0;
    return device->frame.at(x, y);
}

long Session::countPixels(int value, int x1, int y1, int x2, int y2) const {
    if (!device) return 0;
    // The corners may come in either order and lie off the screen: x1 = 20, x2 = -5 covers columns
    // 0 to 20. A rectangle wholly outside leaves left above right or top above bottom, and the
    // count stays 0.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), platform::kMaxX);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), platform::kMaxY);
    long count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const int p = device->frame.at(x, y);
            if (value < 0 ? p != 0 : p == value) ++count;
        }
    }
    return count;
}

bool Session::graphicsShown() const { return device && device->shown == platform::ScreenKind::graphics; }

bool Session::fileExists(const std::string& name) const {
    std::error_code error;
    // The overload with an error code does not throw; a failed query counts as no file.
    return fs::exists(directory / name, error);
}

std::vector<std::uint8_t> Session::fileBytes(const std::string& name) const {
    std::ifstream file(directory / name, std::ios::binary);
    // A file that cannot be opened gives an empty vector, the same as an empty file; fileExists
    // tells them apart.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Session runSession(const platform::ProgramEntry& entry, std::string_view keys, const SessionOptions& options) {
    Session session;
    // Must be taken before the working directory changes for the run.
    session.artifactRoot_ = fs::current_path();
    if (options.directory.empty()) {
        session.directory = makeTemporaryDirectory("fractal-session");
        session.ownsDirectory_.owned = true;
    } else {
        fs::create_directories(options.directory);
        // Made absolute while the relative path still means what the caller meant; the files are
        // looked up later from wherever the test then works.
        session.directory = fs::absolute(options.directory);
    }
    platform::HeadlessResult result;
    {
        // The block ends the stay in the run's directory as soon as the program returns, also when
        // it throws, and before the directory can be removed.
        const WorkingDirectory inside(session.directory);
        result = platform::runHeadless(entry, platform::toCp437(keys), options.randomSeed, {}, options.quota);
    }
    session.exitStatus = result.exitStatus;
    session.exhausted = result.exhausted;
    session.virtualMs = result.virtualMs;
    session.progress = std::move(result.progress);
    session.titles = std::move(result.titles);
    session.clicksAnswered = result.clicksAnswered;
    session.device = std::move(result.device);
    // A source text that reached the screen without conversion to code page
    // 437 fails every test that shows it, whatever the test looks at.
    if (session.device && !options.allowUtf8Texts) {
        // ADD_FAILURE does not leave the function, so the Session still reaches the test, and its
        // destructor then keeps the screen and the directory.
        for (const std::string& text : session.device->unconvertedTexts)
            ADD_FAILURE() << "text shown without conversion to code page 437 (UTF-8 bytes): \"" << text << '"';
    }
    return session;
}

Session runWithDevice(const std::function<void()>& body, std::string_view keys, const SessionOptions& options) {
    // The body becomes a program that ends with status 0.
    return runSession(
        [&body] {
            body();
            return 0;
        },
        keys, options);
}

}  // namespace fractal_testing
