// Files of the picture store made by the tests themselves: gallery entries,
// picture files of one colour and window files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/record_file.hpp"
#include "escapetime/picture_files.hpp"
#include "escapetime_session.hpp"
#include "testing/temporary_directory.hpp"

namespace escapetime_test {

using fractal_testing::writeBytes;

inline escapetime::GalleryEntry entry(int number, const common::WorldWindow& window, char colourType = 'e') {
    escapetime::GalleryEntry e;
    // The name goes in without the ending of the picture file: entry 1 is "apf1", and its picture
    // is written as "apf1dat".
    e.name = "apf" + std::to_string(number);
    e.colourType = colourType;
    e.window = window;
    // The list test expects these two values on screen as 2.00 and 20, so change them together.
    e.escapeRadius = 2;
    e.maxIterations = 20;
    return e;
}

inline void writeGallery(const TemporaryDirectory& directory, const std::vector<escapetime::GalleryEntry>& entries) {
    // Sized up front because each entry is encoded in place, entry k at byte k *
    // kGalleryEntrySize.
    std::vector<std::uint8_t> bytes(entries.size() * escapetime::kGalleryEntrySize);
    for (std::size_t k = 0; k < entries.size(); ++k)
        escapetime::encodeGalleryEntry(entries[k], bytes.data() + k * escapetime::kGalleryEntrySize);
    writeBytes(directory / "apar", bytes);
}

// A picture file in which every pixel has the value.
inline std::vector<std::uint8_t> uniformPicture(int value) {
    std::vector<std::uint8_t> bytes(escapetime::kPictureBytes, 0);
    // A pixel is a two-byte word, low byte first, so value 2 becomes 2, 0, 2, 0; the high bytes
    // keep their zero.
    for (std::size_t k = 0; k < bytes.size(); k += 2) bytes[k] = static_cast<std::uint8_t>(value);
    return bytes;
}

inline void writeWindow(const TemporaryDirectory& directory, const std::string& name, const common::WorldWindow& w) {
    // Four 6-byte reals without gaps, in the order xmin, xmax, ymin, ymax.
    std::vector<std::uint8_t> bytes(24);
    common::putReal(bytes.data(), w.xmin, "");
    common::putReal(bytes.data() + 6, w.xmax, "");
    common::putReal(bytes.data() + 12, w.ymin, "");
    common::putReal(bytes.data() + 18, w.ymax, "");
    writeBytes(directory / name, bytes);
}

}  // namespace escapetime_test
