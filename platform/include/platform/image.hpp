// What is shown, as pixels: the graphics screen through the palette, or the
// text console drawn with the font. Used by the window, by F12 and by the
// headless runs to save PNG files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/device.hpp"
#include "platform/png_text.hpp"

namespace platform {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, row-major
};

// With an alpha channel (0 transparent, 255 opaque): the menu icons.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, row-major
};

// Text console cells are 8 x 16 pixels (each font row drawn twice), light
// grey on black; the 640x400 console sits in a 640x480 image, 40 pixels from
// the top.
inline constexpr int kTextCellHeight = 16;
inline constexpr int kTextTop = 40;

RgbImage renderGraphics(const Device& device);  // framebuffer through the palette and background
RgbImage renderText(const Device& device);      // the console, without cursor
RgbImage renderShown(const Device& device);     // whichever screen is shown

// The 25 console rows as UTF-8 text, trailing blanks kept, one '\n' per row.
std::string textAsUtf8(const TextBuffer& text);

// Writes an 8-bit RGB PNG. Returns false (and leaves no partial file) on failure.
bool writePng(const std::string& path, const RgbImage& image);
// Writes an 8-bit RGBA PNG, likewise.
bool writePng(const std::string& path, const RgbaImage& image);
// Writes text as it is (for the console rows beside a picture). Returns false
// (and leaves no partial file) on failure.
bool writeTextFile(const std::string& path, const std::string& text);
// Stores the image as a PNG and a text beside it as one (both or neither);
// the PNG with `texts` in its text chunks (png_text.hpp). Returns 0 or the
// error number of the failure (EINVAL: the image cannot be encoded), for
// fileErrorReason.
int storePngWithText(const std::string& pngPath, const RgbImage& image, const std::string& textPath,
                     const std::string& text, std::span<const PngText> texts = {});
// Reads an 8-bit RGB or RGBA PNG (for reference-image comparisons).
bool readPng(const std::string& path, RgbImage& image);

// "<stem>-NNN.png" (and "<stem>-NNN.txt" for the console) in the directory,
// with the first NNN that names no existing file; never overwrites.
std::string freshScreenshotName(const std::string& directory, const std::string& stem, const std::string& extension);

// Saves what is shown like the F12 key does: a PNG, and for the text console
// also its rows as UTF-8 text beside it. The PNG keeps the picture's recipe
// (recipe.hpp), with `stem` as the program's name. Returns the PNG's path,
// or "" on failure, with the error number in `error` when given
// (fileErrorReason).
std::string saveScreenshot(const Device& device, const std::string& directory, const std::string& stem,
                           int* error = nullptr);

}  // namespace platform
