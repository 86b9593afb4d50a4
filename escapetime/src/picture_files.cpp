/*
 * Converts gallery entries, 16-colour pictures and world windows to and from the bytes of their
 * files. The pixel order of capturePicture is the order showPicture draws in and the layout
 * readPictureFile checks, so the three must change together. Readers return a FileRead holding
 * either the data or a refusal text ready for the bottom band; the store functions build all bytes
 * in memory and hand picture and companion file to storeFiles in one call, passing on its failure
 * text if there is one.
 */
#include "escapetime/picture_files.hpp"

#include <memory>

#include "common/fatal_error.hpp"
#include "common/file_store.hpp"
#include "common/record_file.hpp"
#include "common/text_fit.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/cp437.hpp"
#include "platform/file_error_reason.hpp"

namespace escapetime {
namespace {

using namespace platform::literals;

// Byte offsets within one gallery record. Each real takes 6 bytes and the iteration count 2, so
// each offset follows from the one before: 257 + 4 * 6 = 281, 281 + 6 = 287, 287 + 2 = 289, and
// the two start reals end at 301. Moving one field shifts those after it and makes stored
// galleries unreadable.
constexpr std::size_t kNameCapacity = 255;
constexpr std::size_t kColourTypeAt = 256;
constexpr std::size_t kWindowAt = 257;
constexpr std::size_t kRadiusAt = 281;
constexpr std::size_t kIterationsAt = 287;
constexpr std::size_t kStartAt = 289;

// The file as a refusal in the bottom band names it (a long name shortened).
std::string shown(const std::string& fileName) { return common::shownFileName(fileName); }

std::string missingFile(const std::string& fileName) { return "Die Datei "_cp + shown(fileName) + " fehlt."_cp; }

// The refusal of a file that is missing or cannot be read; empty when it was
// read (a file longer than asked for is told by its size).
std::string unreadable(const common::WholeFileRead& file, const std::string& fileName) {
    // Asked before the failure text, so a missing file gets its own wording instead of a system
    // reason.
    if (file.missing) return missingFile(fileName);
    // The reason alone, to fit the bottom band.
    if (!file.failure.empty())
        return shown(fileName) + ": " + platform::toCp437(platform::fileErrorReason(file.error)) + ".";
    return {};
}

}  // namespace

// The caller provides room for the whole record. decodeGalleryEntry reads the same offsets, so a
// field changed here must change there too.
void encodeGalleryEntry(const GalleryEntry& entry, std::uint8_t* record) {
    const char* file = kGalleryFileName;
    common::putText(record, kNameCapacity, entry.name);
    record[kColourTypeAt] = static_cast<std::uint8_t>(entry.colourType);
    common::putReal(record + kWindowAt, entry.window.xmin, file);
    common::putReal(record + kWindowAt + 6, entry.window.xmax, file);
    common::putReal(record + kWindowAt + 12, entry.window.ymin, file);
    common::putReal(record + kWindowAt + 18, entry.window.ymax, file);
    common::putReal(record + kRadiusAt, entry.escapeRadius, file);
    common::putInt16(record + kIterationsAt, entry.maxIterations);
    common::putReal(record + kStartAt, entry.start.re, file);
    common::putReal(record + kStartAt + 6, entry.start.im, file);
}

GalleryEntry decodeGalleryEntry(const std::uint8_t* record) {
    GalleryEntry entry;
    entry.name = common::getText(record, kNameCapacity);
    entry.colourType = static_cast<char>(record[kColourTypeAt]);
    entry.window.xmin = common::getReal(record + kWindowAt);
    entry.window.xmax = common::getReal(record + kWindowAt + 6);
    entry.window.ymin = common::getReal(record + kWindowAt + 12);
    entry.window.ymax = common::getReal(record + kWindowAt + 18);
    entry.escapeRadius = common::getReal(record + kRadiusAt);
    entry.maxIterations = common::getInt16(record + kIterationsAt);
    entry.start.re = common::getReal(record + kStartAt);
    entry.start.im = common::getReal(record + kStartAt + 6);
    return entry;
}

// For example 12 gives "apf12", whose picture is stored as "apf12dat".
std::string galleryEntryName(int number) { return "apf" + std::to_string(number); }

PictureBytes capturePicture() {
    const auto screen = std::make_unique<platform::ColumnPicture>();
    platform::readScreenByColumns(*screen);
    PictureBytes picture(kPictureBytes, 0);
    // Only the low byte of each word is written; the high byte keeps the 0 from the vector's
    // construction, which readPictureFile insists on.
    for (std::size_t k = 0; k < kPictureWords; ++k) picture[2 * k] = (*screen)[k];
    return picture;
}

void showPicture(const PictureBytes& picture) {
    // A few columns per batch: the picture appears from left to right.
    constexpr int kColumnsPerBatch = 32;
    std::vector<platform::PlotPixel> batch;
    batch.reserve(static_cast<std::size_t>(kColumnsPerBatch) * platform::kScreenHeight);
    std::size_t at = 0;
    for (int x = 0; x < platform::kScreenWidth; ++x) {
        for (int y = 0; y < platform::kScreenHeight; ++y) {
            batch.push_back(
                {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(picture[at])});
            // Skips the word's high byte. Columns follow one another, so with 480 rows pixel (1,
            // 0) is word 480, at byte 960.
            at += 2;
        }
        // The second condition sends the last columns even if the width is not a multiple of the
        // batch size.
        if ((x + 1) % kColumnsPerBatch == 0 || x == platform::kMaxX) {
            platform::plotPixels(batch);
            batch.clear();
        }
    }
}

// Accepts a name only if it stays a single entry of the current directory: a slash would lead
// elsewhere, and a zero byte would end the name early in a C string.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

FileRead<PictureBytes> readPictureFile(const std::string& fileName) {
    FileRead<PictureBytes> result;
    common::WholeFileRead file = common::readWholeFile(fileName, kPictureBytes);
    result.refusal = unreadable(file, fileName);
    if (!result.refusal.empty()) return result;
    if (file.size != kPictureBytes) {
        result.refusal = "Die Datei "_cp + shown(fileName) + " hat "_cp + std::to_string(file.size) + " statt "_cp +
                         std::to_string(kPictureBytes) + " Bytes."_cp;
        return result;
    }
    PictureBytes picture = std::move(file.bytes);
    for (std::size_t at = 0; at < picture.size(); at += 2) {
        // A colour is 0 to 15 in the low byte with a zero high byte: the bytes 15, 0 pass, while
        // 16, 0 and 3, 1 are refused.
        if (picture[at] > 15 || picture[at + 1] != 0) {
            result.refusal = "Die Datei "_cp + shown(fileName) + " enthält Werte über 15."_cp;
            return result;
        }
    }
    // Set only after every check has passed, so callers can test data alone and show refusal when
    // it is absent.
    result.data = std::move(picture);
    return result;
}

// Four reals of 6 bytes each, 24 in all, in the order xmin, xmax, ymin, ymax that readWindowFile
// expects.
std::vector<std::uint8_t> windowFileBytes(const common::WorldWindow& window, const std::string& fileName) {
    std::vector<std::uint8_t> bytes(kWindowFileBytes);
    const char* name = fileName.c_str();
    common::putReal(bytes.data(), window.xmin, name);
    common::putReal(bytes.data() + 6, window.xmax, name);
    common::putReal(bytes.data() + 12, window.ymin, name);
    common::putReal(bytes.data() + 18, window.ymax, name);
    return bytes;
}

FileRead<common::WorldWindow> readWindowFile(const std::string& fileName) {
    FileRead<common::WorldWindow> result;
    const common::WholeFileRead file = common::readWholeFile(fileName, kWindowFileBytes);
    result.refusal = unreadable(file, fileName);
    if (!result.refusal.empty()) return result;
    if (file.size != kWindowFileBytes) {
        result.refusal =
            "Die Datei "_cp + shown(fileName) + " hat "_cp + std::to_string(file.size) + " statt 24 Bytes."_cp;
        return result;
    }
    const std::vector<std::uint8_t>& bytes = file.bytes;
    const common::WorldWindow window{common::getReal(bytes.data()), common::getReal(bytes.data() + 6),
                                     common::getReal(bytes.data() + 12), common::getReal(bytes.data() + 18)};
    // Equal bounds are refused as well as reversed ones: xmin = xmax = 1 fails because 1 < 1 is
    // false.
    if (!(window.xmin < window.xmax) || !(window.ymin < window.ymax)) {
        result.refusal = "Die Datei "_cp + shown(fileName) + " beschreibt ein leeres Fenster."_cp;
        return result;
    }
    result.data = window;
    return result;
}

GalleryIndex readGalleryIndex() {
    GalleryIndex index;
    const common::WholeFileRead file = common::readWholeFile(kGalleryFileName);
    index.exists = !file.missing;
    index.failure = file.failure;
    index.cutShort = file.bytes.size() % kGalleryEntrySize != 0;
    // The division drops an incomplete tail: two entries plus 10 bytes give count 2, with cutShort
    // set.
    const std::size_t count = file.bytes.size() / kGalleryEntrySize;
    for (std::size_t k = 0; k < count; ++k)
        index.entries.push_back(decodeGalleryEntry(file.bytes.data() + k * kGalleryEntrySize));
    return index;
}

// Passes on the entries alone; use readGalleryIndex where a missing file must be told from an
// empty gallery.
std::vector<GalleryEntry> readGallery() { return readGalleryIndex().entries; }

std::optional<std::string> storeGalleryPicture(int k, const GalleryEntry& entry, const PictureBytes& picture) {
    // The other entries stay as they are, byte for byte; a cut-off entry at
    // the end goes.
    common::WholeFileRead index = common::readWholeFile(kGalleryFileName);
    // Stops before anything is written, since storing over an index that could not be read would
    // lose its entries.
    if (!index.failure.empty()) return index.failure;
    std::vector<std::uint8_t>& bytes = index.bytes;
    bytes.resize(bytes.size() / kGalleryEntrySize * kGalleryEntrySize);
    const std::size_t at = static_cast<std::size_t>(k < 0 ? 0 : k) * kGalleryEntrySize;
    // Replaces entry k when it exists and grows the file by one entry when k equals their count; a
    // larger k would leave zero-filled entries between.
    if (bytes.size() < at + kGalleryEntrySize) bytes.resize(at + kGalleryEntrySize);
    encodeGalleryEntry(entry, bytes.data() + at);
    // The picture's file name comes from entry.name, not from k, so the caller must set it to
    // galleryEntryName(k) beforehand.
    const common::NamedBytes files[] = {{entry.name + "dat", picture}, {kGalleryFileName, bytes}};
    return common::storeFiles(files);
}

std::optional<std::string> storeOverviewFiles(const std::string& name, const PictureBytes& picture,
                                              const common::WorldWindow& window) {
    // The endings "par" and "dat" are the ones loadOverview adds when it reads the pair back.
    const std::string windowFile = name + "par";
    const std::vector<std::uint8_t> bytes = windowFileBytes(window, windowFile);
    const common::NamedBytes files[] = {{name + "dat", picture}, {windowFile, bytes}};
    return common::storeFiles(files);
}

}  // namespace escapetime
