// Running a whole program the way a user does, for the tests: a key script
// into the headless back end, in a fresh temporary directory; afterwards the
// text screen, the pixels and the files the program wrote can be inspected.
// When the test has failed by the time the Session is destroyed, a PNG of
// the screen (and the console text) is kept in test-artifacts/ for diagnosis.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"
#include "platform/run.hpp"
#include "platform/storage.hpp"

namespace fractal_testing {

struct SessionOptions {
    // Run in this directory instead of a fresh temporary one (files placed
    // there beforehand are seen by the program).
    std::filesystem::path directory;
    std::uint32_t randomSeed = 12345;
    // Every run fails its test when it shows a text holding UTF-8 (a source
    // literal written without conversion); a test that types or stores such
    // bytes on purpose turns this off.
    bool allowUtf8Texts = false;
    // A storage quota for the run, as the browser's (see platform::runHeadless).
    std::optional<platform::StorageQuota> quota = std::nullopt;
};

class Session {
public:
    int exitStatus = 0;
    bool exhausted = false;  // the program was waiting for a key when the script ended
    std::uint64_t virtualMs = 0;
    // What the window would have shown beside the screens: the progress
    // reports as they reached the back end, every title set, and how many
    // scripted clicks answered a point question.
    std::vector<platform::ProgressRecord> progress;
    std::vector<std::string> titles;
    int clicksAnswered = 0;
    std::filesystem::path directory;
    std::unique_ptr<platform::Device> device;

    Session() = default;
    Session(Session&&) = default;
    Session& operator=(Session&&) = default;
    ~Session();

    // Text console row 1..25 as UTF-8, trailing blanks removed.
    std::string textRow(int row) const;
    // The whole console, rows joined by '\n', trailing blanks removed.
    std::string screenText() const;
    // Whether some console row contains the UTF-8 text.
    bool textContains(std::string_view utf8) const;
    int pixel(int x, int y) const;
    // Number of framebuffer pixels with this value, or (-1) not 0, in a rectangle.
    long countPixels(int value, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 479) const;
    bool graphicsShown() const;
    bool fileExists(const std::string& name) const;
    std::vector<std::uint8_t> fileBytes(const std::string& name) const;

private:
    friend Session runSession(const platform::ProgramEntry& entry, std::string_view keys,
                              const SessionOptions& options);

    // A flag that a move takes along: only one Session removes the directory.
    struct OwnedDirectory {
        bool owned = false;
        OwnedDirectory() = default;
        OwnedDirectory(OwnedDirectory&& other) noexcept : owned(other.owned) { other.owned = false; }
        OwnedDirectory& operator=(OwnedDirectory&& other) noexcept {
            owned = other.owned;
            other.owned = false;
            return *this;
        }
    };

    void saveArtifacts() const;

    OwnedDirectory ownsDirectory_;
    std::filesystem::path artifactRoot_;  // the working directory the test started in
};

// keys: UTF-8 (converted to code page 437, so "ä" types the German letter);
// "\r" is Enter, "\b" Backspace, "\x1b" Escape; platform::scriptClick(x, y)
// clicks the pointer at a pixel.
Session runSession(const platform::ProgramEntry& entry, std::string_view keys, const SessionOptions& options = {});

// The same for code that is not a whole program: runs `body` with a headless
// device installed (keys from the script), in a fresh temporary directory.
Session runWithDevice(const std::function<void()>& body, std::string_view keys = {},
                      const SessionOptions& options = {});

}  // namespace fractal_testing
