/*
 * Renders a session's graphics screen to an RGB image, compares it byte for byte with a stored PNG
 * and turns the outcome into a test assertion. The comparison yields a count, a bounding box and
 * the first differing pixel, which the failure message quotes along with a command for accepting
 * the new picture. An environment variable turns a mismatch into a rewrite of the PNG. Small
 * formatters at the end name numbered test cases.
 */
#include "testing/reference_picture.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/image.hpp"

namespace fractal_testing {

namespace fs = std::filesystem;

namespace {

// The box includes its edges, so right and bottom start at -1: with left and top at 0 that is an
// empty rectangle while count is 0.
struct Difference {
    long count = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    int firstX = 0, firstY = 0;
};

// Pixels that differ between two images of the same size.
Difference compare(const platform::RgbImage& expected, const platform::RgbImage& actual) {
    Difference d;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            // Three bytes per pixel, row by row: with width 640, pixel (1, 2) starts at (2 * 640 +
            // 1) * 3 = 3843. The same offset indexes the expected picture, hence the need for
            // equal sizes.
            const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(actual.width) + x) * 3;
            if (std::equal(actual.rgb.begin() + static_cast<long>(at), actual.rgb.begin() + static_cast<long>(at + 3),
                           expected.rgb.begin() + static_cast<long>(at)))
                continue;
            if (d.count++ == 0) {
                d.firstX = d.left = d.right = x;
                d.firstY = d.top = d.bottom = y;
            }
            // Rows are visited from the top, so top is fixed by the first hit and bottom is simply
            // the latest row, while left and right can still widen. Differences at (5, 2) and (3,
            // 4) give x 3..5, y 2..4 and first (5, 2).
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.bottom = y;
        }
    }
    return d;
}

// The actual picture faded, with every differing pixel in bright red.
platform::RgbImage differencePicture(const platform::RgbImage& expected, const platform::RgbImage& actual) {
    platform::RgbImage picture = actual;
    for (std::size_t at = 0; at + 2 < picture.rgb.size(); at += 3) {
        const bool same =
            std::equal(actual.rgb.begin() + static_cast<long>(at), actual.rgb.begin() + static_cast<long>(at + 3),
                       expected.rgb.begin() + static_cast<long>(at));
        for (std::size_t c = 0; c < 3; ++c) {
            // Integer division keeps a faded channel in 192..255 (0 becomes 192, 255 becomes 192 +
            // 63 = 255), so no unchanged pixel can reach the pure red 255, 0, 0 of a differing
            // one.
            const auto faded = static_cast<std::uint8_t>(192 + actual.rgb[at + c] / 4);
            picture.rgb[at + c] = same ? faded : (c == 0 ? std::uint8_t{255} : std::uint8_t{0});
        }
    }
    return picture;
}

// "colour 4" for a palette colour, else the RGB value.
std::string colourName(const platform::RgbImage& image, int x, int y) {
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + x) * 3;
    const platform::Rgb rgb{image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
    for (std::size_t i = 0; i < platform::kPalette.size(); ++i) {
        const platform::Rgb& p = platform::kPalette[i];
        if (p.r == rgb.r && p.g == rgb.g && p.b == rgb.b) return "colour " + std::to_string(i);
    }
    std::ostringstream text;
    text << "RGB(" << int{rgb.r} << "," << int{rgb.g} << "," << int{rgb.b} << ")";
    return text.str();
}

std::string currentTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test there is no test info; "*" then keeps the printed --gtest_filter
    // valid, matching every test.
    return info == nullptr ? std::string("*") : std::string(info->test_suite_name()) + "." + info->name();
}

std::string testBinary() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("<test binary>") : self.string();
}

bool accepting() {
    const char* value = std::getenv(kAcceptPicturesVariable);
    // Unset, empty and exactly "0" mean compare; other values, even "no", switch to writing.
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

}  // namespace

::testing::AssertionResult matchesReferencePicture(const Session& session, std::string_view reference) {
    if (!session.device) return ::testing::AssertionFailure() << "the session has no device";
    const platform::RgbImage actual = platform::renderGraphics(*session.device);
    const fs::path referencePath = fs::path(FRACTAL_SOURCE_DIR) / reference;

    platform::RgbImage expected;
    const bool loaded = platform::readPng(referencePath.string(), expected);
    const bool sameSize = loaded && expected.width == actual.width && expected.height == actual.height;
    std::optional<Difference> difference;
    if (sameSize) {
        difference = compare(expected, actual);
        // Decided before accept mode is looked at, so a reference that already matches is not
        // rewritten.
        if (difference->count == 0) return ::testing::AssertionSuccess();
    }

    if (accepting()) {
        fs::create_directories(referencePath.parent_path());
        if (!platform::writePng(referencePath.string(), actual))
            return ::testing::AssertionFailure() << "cannot write the reference " << referencePath.string();
        std::cerr << "[reference] wrote " << reference << " (" << kAcceptPicturesVariable
                  << " is set): look at it before committing\n";
        return ::testing::AssertionSuccess();
    }

    const fs::path folder = fs::current_path() / "test-artifacts";
    std::error_code error;
    // Unlike the reference folder above, a failure here does not throw, so the mismatch itself is
    // still reported.
    fs::create_directories(folder, error);
    const std::string stem = fs::path(reference).stem().string();
    const fs::path actualPath = folder / (stem + "-actual.png");
    platform::writePng(actualPath.string(), actual);

    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!loaded) {
        failure << "no reference picture " << reference << " (or it cannot be read)";
    } else if (!sameSize) {
        failure << "the reference " << reference << " is " << expected.width << "x" << expected.height
                << ", the screen " << actual.width << "x" << actual.height;
    } else {
        const Difference& d = *difference;
        const fs::path diffPath = folder / (stem + "-diff.png");
        platform::writePng(diffPath.string(), differencePicture(expected, actual));
        failure << d.count << " pixels differ from " << reference << ", within x " << d.left << ".." << d.right
                << ", y " << d.top << ".." << d.bottom << "; the first at (" << d.firstX << ", " << d.firstY << ") is "
                << colourName(actual, d.firstX, d.firstY) << ", the reference has "
                << colourName(expected, d.firstX, d.firstY) << ". The differences (red): " << diffPath.string() << ".";
    }
    failure << "\nThe actual picture: " << actualPath.string() << ". If it is right, accept it as the new reference"
            << " with\n  " << kAcceptPicturesVariable << "=1 " << testBinary() << " --gtest_filter='"
            << currentTestName() << "'\nand commit the PNG after looking at it.";
    return failure;
}

// 7 gives "07" and 13 stays "13"; negative numbers get no padding.
std::string twoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberedPicture.
void PrintTo(const NumberedPicture& c, std::ostream* out) { *out << c.number << " " << c.name; }

// GoogleTest accepts only letters, digits and underscores in such names and requires them to be
// unique, so name must have no blanks or hyphens.
std::string numberedPictureName(const ::testing::TestParamInfo<NumberedPicture>& info) {
    return twoDigits(info.param.number) + "_" + info.param.name;
}

}  // namespace fractal_testing
