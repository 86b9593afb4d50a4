// The files of the picture store, all in the current directory: picture
// files (name + "dat": one 16-bit word per pixel, column by column), window
// files (name + "par": xmin, xmax, ymin, ymax as 6-byte reals) and the
// gallery index "apar" (one 301-byte GalleryEntry per stored detail).
//
// Every file is written to a temporary name beside it and renamed over the
// old one, so a store leaves the old file or the new one, never half of
// either. Reads check what they get: a picture file of the wrong length or
// with values above 15 is refused with a message naming the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen.hpp"
#include "platform/device.hpp"
#include "quadratic/complex.hpp"

namespace escapetime {

inline constexpr const char* kGalleryFileName = "apar";
inline constexpr const char* kOverviewName = "apfel";
inline constexpr std::size_t kPictureWords = std::size_t{platform::kScreenWidth} * platform::kScreenHeight;
inline constexpr std::size_t kPictureBytes = 2 * kPictureWords;
inline constexpr std::size_t kGalleryEntrySize = 301;
inline constexpr std::size_t kWindowFileBytes = 4 * 6;

// One record of "apar". The name is "apf" + the entry number; its picture
// file is name + "dat".
struct GalleryEntry {
    std::string name;
    char colourType = 'e';  // 'f': escape-time colours on black; anything else counts as 'e'
    common::WorldWindow window;
    double escapeRadius = 2.0;
    std::int16_t maxIterations = 100;
    quadratic::Complex start;  // the start value of the iteration, stored as (0, 0)
};

// The 301 bytes of an entry (name: length byte and 255 bytes; colour type;
// four window reals; r; numits; start as two reals).
void encodeGalleryEntry(const GalleryEntry& entry, std::uint8_t* record);
GalleryEntry decodeGalleryEntry(const std::uint8_t* record);
std::string galleryEntryName(int number);  // "apf" + number

// A picture as stored: kPictureBytes bytes, little-endian words, for
// x = 0..639, for y = 0..479.
using PictureBytes = std::vector<std::uint8_t>;

PictureBytes capturePicture();                  // the graphics screen as it is now
void showPicture(const PictureBytes& picture);  // plots every pixel from the words

// What a read returns: the data, or a refusal (code page 437, one line).
template <class Data>
struct FileRead {
    std::optional<Data> data;
    std::string refusal;
};

// A name the store may open: a plain file name of the current directory.
bool isPlainFileName(std::string_view name);

FileRead<PictureBytes> readPictureFile(const std::string& fileName);

// The 24 bytes of a window file.
std::vector<std::uint8_t> windowFileBytes(const common::WorldWindow& window, const std::string& fileName);
// Refused when missing, not 24 bytes long, or of zero or reversed width or height.
FileRead<common::WorldWindow> readWindowFile(const std::string& fileName);

// What "apar" holds: its whole entries in order.
struct GalleryIndex {
    std::vector<GalleryEntry> entries;
    bool exists = false;    // there is a file "apar"
    bool cutShort = false;  // it ends in part of an entry
    std::string failure;    // the report line when it cannot be read (code page 437)
};
GalleryIndex readGalleryIndex();
// The entries alone; empty when the file is missing or cannot be read.
std::vector<GalleryEntry> readGallery();

// Stores the picture as entry.name + "dat" and the entry as entry k of
// "apar" (k <= the number of entries; k equal to it appends) together: both
// or neither. Nothing on success; else the report line (code page 437).
[[nodiscard]] std::optional<std::string> storeGalleryPicture(int k, const GalleryEntry& entry,
                                                             const PictureBytes& picture);
// The picture as name + "dat" and its window as name + "par", both or neither.
[[nodiscard]] std::optional<std::string> storeOverviewFiles(const std::string& name, const PictureBytes& picture,
                                                            const common::WorldWindow& window);

}  // namespace escapetime
