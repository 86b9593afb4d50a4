// Screenshots under fresh names: <stem>-001.png, <stem>-002.png, ...
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "files/png_internal.hpp"
#include "platform/file_store.hpp"
#include "platform/image.hpp"
#include "platform/recipe.hpp"

namespace platform {

namespace {

std::string numberedName(const std::string& directory, const std::string& stem, int number,
                         const std::string& extension) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    const std::string dotted = extension.empty() || extension.front() == '.' ? extension : "." + extension;
    const std::string name = stem + "-" + digits + dotted;
    return directory.empty() ? name : (std::filesystem::path(directory) / name).string();
}

bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

constexpr int kMaxNumber = 999999;

}  // namespace

std::string freshScreenshotName(const std::string& directory, const std::string& stem, const std::string& extension) {
    for (int number = 1; number <= kMaxNumber; ++number) {
        const std::string path = numberedName(directory, stem, number, extension);
        if (!exists(path)) return path;
    }
    return {};
}

// The PNG and the text file share their number; a number is taken only when
// both names are free, and a name that appears meanwhile is skipped rather
// than overwritten.
std::string saveScreenshot(const Device& device, const std::string& directory, const std::string& stem, int* error) {
    const auto failed = [error](int number) {
        if (error != nullptr) *error = number;
        return std::string();
    };
    if (error != nullptr) *error = 0;
    // The picture keeps its recipe: the program and the keys it has read.
    const std::vector<std::uint8_t> png =
        withPngTexts(detail::encodePng(renderShown(device)), recipeTexts(recipeOf(device, stem)));
    if (png.empty()) return failed(EINVAL);
    const bool withText = device.shown == ScreenKind::text;
    const std::string text = withText ? textAsUtf8(device.text) : std::string();
    const auto* textBytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (int number = 1; number <= kMaxNumber; ++number) {
        const std::string pngPath = numberedName(directory, stem, number, ".png");
        const std::string textPath = numberedName(directory, stem, number, ".txt");
        if (exists(pngPath) || (withText && exists(textPath))) continue;
        // Both or neither.
        const FileToStore files[] = {{pngPath, png}, {textPath, std::span(textBytes, text.size())}};
        const StoreResult result = storeFiles(std::span(files, withText ? 2 : 1), Overwrite::never);
        if (result.error == EEXIST) continue;
        return result.stored() ? pngPath : failed(result.error);
    }
    return failed(EEXIST);
}

}  // namespace platform
