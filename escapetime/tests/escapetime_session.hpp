// Shared helpers of the escapetime tests: whole runs of the program from a
// key script, the screen positions of world points in the program's
// windows, an escape count of our own to check pictures against, texts
// drawn in pictures, and a directory that several runs share.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/glyph_text.hpp"
#include "common/real48.hpp"
#include "common/screen.hpp"
#include "escapetime/escapetime_program.hpp"
#include "platform/cp437.hpp"
#include "platform/font.hpp"
#include "testing/session.hpp"

namespace escapetime_test {

using fractal_testing::Session;

// A directory for runs that see each other's files; removed at the end.
class SharedDirectory {
public:
    SharedDirectory() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("escapetime-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~SharedDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SharedDirectory(const SharedDirectory&) = delete;
    SharedDirectory& operator=(const SharedDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline Session runEscapeTime(std::string_view keys) {
    return fractal_testing::runSession(escapetime::runEscapeTimeProgram, keys);
}

inline Session runEscapeTimeIn(const SharedDirectory& directory, std::string_view keys) {
    fractal_testing::SessionOptions options;
    options.directory = directory.path();
    return fractal_testing::runSession(escapetime::runEscapeTimeProgram, keys, options);
}

// The windows of the pictures, each value the nearest 6-byte real.
inline common::WorldWindow storedWindow(double xmin, double xmax, double ymin, double ymax) {
    return {common::roundToReal48(xmin), common::roundToReal48(xmax), common::roundToReal48(ymin),
            common::roundToReal48(ymax)};
}
inline const common::WorldWindow kApfelWindow = storedWindow(-1.5, 2.5, -1.5, 1.5);
inline const common::WorldWindow kMapWindow = storedWindow(-3.2, 3.2, -2.4, 2.4);
inline const common::WorldWindow kJuliaWindow = storedWindow(-2.4, 2.4, -1.8, 1.8);

inline int screenX(const common::WorldWindow& w, double x) {
    return static_cast<int>(std::lround(639.0 * (x - w.xmin) / (w.xmax - w.xmin)));
}
inline int screenY(const common::WorldWindow& w, double y) {
    return static_cast<int>(std::lround(479.0 * (w.ymax - y) / (w.ymax - w.ymin)));
}

// The bottom two text rows of a picture: prompts at row 463, refusals and
// notes at row 471.
inline constexpr int kPromptRow = 479 - 16;
inline constexpr int kNoteRow = 479 - 8;

// Our own escape count of z -> z^2 - c: the first k with |z_k| > r, where
// the orbit starts at z (0 for the parameter plane); numits + 1 when none.
struct Count {
    int count;
    bool escaped;
};
inline Count escapeCount(double r, int numits, double zre, double zim, double cre, double cim) {
    for (int k = 0; k <= numits; ++k) {
        if (zre * zre + zim * zim > r * r) return {k, true};
        const double re = zre * zre - zim * zim - cre;
        zim = 2 * zre * zim - cim;
        zre = re;
    }
    return {numits + 1, false};
}

// The world point of pixel (i, j) in the window.
inline double worldX(const common::WorldWindow& w, int i) { return (w.xmax - w.xmin) * i / 639.0 + w.xmin; }
inline double worldY(const common::WorldWindow& w, int j) { return (w.ymax - w.ymin) * (479 - j) / 479.0 + w.ymin; }

// Whether the picture text (UTF-8) is drawn at (x, y) in the colour: every
// set pixel of each character's glyph has the colour (digits and signs
// from the program's glyph table, whose cells are opaque, letters from the
// font).
inline bool textDrawnAt(const Session& session, std::string_view utf8, int x, int y, int colour) {
    const std::string bytes = platform::toCp437(utf8);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const int code = static_cast<unsigned char>(bytes[k]);
        const bool fromTable = code >= 32 && code <= 63;
        const auto& shape =
            fromTable ? common::glyphShape(code) : platform::fontGlyph(static_cast<unsigned char>(code));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const bool set = (shape[static_cast<std::size_t>(row)] & (0x80 >> column)) != 0;
                const int value = session.pixel(x + 8 * static_cast<int>(k) + column, y + row);
                if (set && value != colour) return false;
                if (!set && fromTable && value != 0) return false;
            }
        }
    }
    return true;
}

// The framebuffer as a picture file stores it: words column by column.
inline std::vector<std::uint8_t> screenAsPictureFile(const Session& session) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(640 * 480 * 2);
    for (int x = 0; x < 640; ++x) {
        for (int y = 0; y < 480; ++y) {
            bytes.push_back(static_cast<std::uint8_t>(session.pixel(x, y)));
            bytes.push_back(0);
        }
    }
    return bytes;
}

}  // namespace escapetime_test
