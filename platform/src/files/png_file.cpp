// PNG files through libpng's simplified interface.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/png_internal.hpp"
#include "platform/file_store.hpp"
#include "platform/image.hpp"

namespace platform {

namespace {

// Larger images are refused on reading, so a damaged or hostile file cannot
// make us allocate gigabytes.
constexpr png_uint_32 kMaxReadPixels = 64u * 1024u * 1024u;

// The PNG bytes of `pixels`, rows of `width` pixels of `channels` bytes
// each (3: RGB, 4: RGBA); empty for an image of no or impossible size, or
// when libpng fails.
std::vector<std::uint8_t> encodePixels(int width, int height, int channels, const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> bytes;
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 ||
        pixels.size() !=
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels))
        return bytes;
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // Once for the size, once into place.
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr) != 0 && size > 0) {
        bytes.resize(size);
        if (png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr) != 0)
            bytes.resize(size);
        else
            bytes.clear();
    }
    png_image_free(&png);
    return bytes;
}

}  // namespace

namespace detail {

std::vector<std::uint8_t> encodePng(const RgbImage& image) {
    return encodePixels(image.width, image.height, 3, image.rgb);
}

}  // namespace detail

bool writePng(const std::string& path, const RgbImage& image) {
    const std::vector<std::uint8_t> bytes = detail::encodePng(image);
    return !bytes.empty() && storeFile(path, bytes) == 0;
}

bool writePng(const std::string& path, const RgbaImage& image) {
    const std::vector<std::uint8_t> bytes = encodePixels(image.width, image.height, 4, image.rgba);
    return !bytes.empty() && storeFile(path, bytes) == 0;
}

int storePngWithText(const std::string& pngPath, const RgbImage& image, const std::string& textPath,
                     const std::string& text, std::span<const PngText> texts) {
    std::vector<std::uint8_t> png = detail::encodePng(image);
    if (!texts.empty()) png = withPngTexts(png, texts);
    if (png.empty()) return EINVAL;
    const FileToStore files[] = {
        {pngPath, png}, {textPath, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())}};
    return storeFiles(files).error;
}

bool readPng(const std::string& path, RgbImage& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return false;
    if (png.width == 0 || png.height == 0 || png.width > kMaxReadPixels / png.height) {
        png_image_free(&png);
        return false;
    }
    // Read as RGBA and drop the alpha channel: the colour values stay
    // exactly as stored, without any composition.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return false;
    }
    RgbImage result;
    result.width = static_cast<int>(png.width);
    result.height = static_cast<int>(png.height);
    result.rgb.resize(static_cast<std::size_t>(png.width) * png.height * 3);
    for (std::size_t i = 0, j = 0; i < result.rgb.size(); i += 3, j += 4) {
        result.rgb[i] = rgba[j];
        result.rgb[i + 1] = rgba[j + 1];
        result.rgb[i + 2] = rgba[j + 2];
    }
    png_image_free(&png);
    image = std::move(result);
    return true;
}

}  // namespace platform
