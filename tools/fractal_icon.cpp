// Build step: a program's menu icon, drawn by the program itself. The
// program runs headless from a key script in the current directory; a square
// of the screen it leaves is reduced to each icon size of the hicolor theme
// (thin lines kept visible). A picture on white gets a transparent
// background ("transparent"), so that it stands on any desktop; a picture
// that fills its square keeps it ("opaque").
//   fractal_icon PROGRAM KEYS LEFT TOP SIDE transparent|opaque ICON_DIRECTORY ICON_NAME
// writes ICON_DIRECTORY/NxN/apps/ICON_NAME.png for N = 48, 128 and 256.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "key_script.hpp"
#include "picture_scaling.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"

namespace {

bool parseNumber(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

}  // namespace

int main(int argc, char** argv) {
    int left = 0;
    int top = 0;
    int side = 0;
    const std::string_view background = argc == 9 ? argv[6] : "";
    if (argc != 9 || !parseNumber(argv[3], left) || !parseNumber(argv[4], top) || !parseNumber(argv[5], side) ||
        (background != "transparent" && background != "opaque")) {
        std::fprintf(stderr, "usage: %s PROGRAM KEYS LEFT TOP SIDE transparent|opaque ICON_DIRECTORY ICON_NAME\n",
                     argv[0]);
        return 2;
    }
    const fractal::SuiteProgram* program = fractal_tools::findProgram(argv[1]);
    const auto keys = fractal_tools::keysFromScript(argv[2]);
    if (program == nullptr || !keys) {
        std::fprintf(stderr, "%s: unknown program %s or bad key script\n", argv[0], argv[1]);
        return 2;
    }
    const platform::HeadlessResult result = platform::runHeadless(program->run, *keys);
    if (!result.device || result.exitStatus != 0) {
        std::fprintf(stderr, "%s: %s ended with status %d\n", argv[0], argv[1], result.exitStatus);
        return 1;
    }
    const platform::RgbImage screen = platform::renderShown(*result.device);
    if (left < 0 || top < 0 || side < 256 || left + side > screen.width || top + side > screen.height) {
        std::fprintf(stderr,
                     "%s: the square %d,%d side %d must lie inside the %dx%d screen and have a side of at least 256 "
                     "(the largest icon is 256x256, and a square is only reduced)\n",
                     argv[0], left, top, side, screen.width, screen.height);
        return 2;
    }
    for (const int size : {48, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path directory = std::filesystem::path(argv[7]) / folder / "apps";
        std::error_code error;
        std::filesystem::create_directories(directory, error);
        const std::string path = (directory / (std::string(argv[8]) + ".png")).string();
        const bool written =
            background == "transparent"
                ? platform::writePng(path, fractal_tools::transparentIconSquare(screen, left, top, side, size))
                : platform::writePng(path, fractal_tools::reducedIconSquare(screen, left, top, side, size));
        if (!written) {
            std::fprintf(stderr, "%s: could not write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
