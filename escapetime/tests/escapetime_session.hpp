// Shared helpers of the escapetime tests: whole runs of the program from a
// key script, the program's windows, an escape count of our own to check
// pictures against, and a directory that several runs share.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/real48.hpp"
#include "common/screen.hpp"
#include "escapetime/escapetime_program.hpp"
#include "testing/picture_text.hpp"
#include "testing/screen_checks.hpp"
#include "testing/session.hpp"
#include "testing/temporary_directory.hpp"

namespace escapetime_test {

using fractal_testing::Session;

// A directory for runs that see each other's files; removed at the end.
using fractal_testing::TemporaryDirectory;

inline Session runEscapeTime(std::string_view keys) {
    return fractal_testing::runSession(escapetime::runEscapeTimeProgram, keys);
}

inline Session runEscapeTimeIn(const TemporaryDirectory& directory, std::string_view keys) {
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

using fractal_testing::screenX;
using fractal_testing::screenY;

// The bottom two text rows of a picture: prompts at row 463, refusals and
// notes at row 471.
using fractal_testing::kPromptRow;
inline constexpr int kNoteRow = fractal_testing::kLastRow;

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

// Texts in the pictures.
using fractal_testing::pictureText;
using fractal_testing::showsPictureText;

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
