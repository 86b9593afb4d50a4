#include "escapetime/picture_files.hpp"

#include <cerrno>
#include <limits>
#include <memory>

#include "common/fatal_error.hpp"
#include "common/file_store.hpp"
#include "common/record_file.hpp"
#include "platform/bulk_pixels.hpp"
#include "platform/cp437.hpp"
#include "platform/file_store.hpp"

namespace escapetime {
namespace {

using namespace platform::literals;

constexpr std::size_t kNameCapacity = 255;
constexpr std::size_t kColourTypeAt = 256;
constexpr std::size_t kWindowAt = 257;
constexpr std::size_t kRadiusAt = 281;
constexpr std::size_t kIterationsAt = 287;
constexpr std::size_t kStartAt = 289;
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// The bytes of a regular file, at most `limit` of them (a longer file is
// reported by its size alone); nothing when there is no regular file by that
// name. Other failures end the program with the input/output error report.
std::optional<platform::WholeFile> readRegularFile(const std::string& fileName, std::uint64_t limit) {
    platform::WholeFile file = platform::readWholeFile(platform::fromCp437(fileName), limit);
    if (file.missing() || file.error == platform::kNotARegularFile || file.error == EISDIR) return std::nullopt;
    if (file.error != 0 && file.error != EFBIG)
        common::reportIoError(file.opened ? "Lesen" : "Öffnen", fileName, file.error);
    return file;
}

std::string missingFile(const std::string& fileName) { return "Die Datei "_cp + fileName + " fehlt."_cp; }

}  // namespace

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

std::string galleryEntryName(int number) { return "apf" + std::to_string(number); }

PictureBytes capturePicture() {
    const auto screen = std::make_unique<platform::ColumnPicture>();
    platform::readScreenByColumns(*screen);
    PictureBytes picture(kPictureBytes, 0);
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
            at += 2;
        }
        if ((x + 1) % kColumnsPerBatch == 0 || x == platform::kMaxX) {
            platform::plotPixels(batch);
            batch.clear();
        }
    }
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

void writePictureFile(const std::string& fileName, const PictureBytes& picture) {
    common::storeFile(fileName, picture);
}

FileRead<PictureBytes> readPictureFile(const std::string& fileName) {
    FileRead<PictureBytes> result;
    std::optional<platform::WholeFile> file = readRegularFile(fileName, kPictureBytes);
    if (!file) {
        result.refusal = missingFile(fileName);
        return result;
    }
    if (file->size != kPictureBytes) {
        result.refusal = "Die Datei "_cp + fileName + " hat "_cp + std::to_string(file->size) + " statt "_cp +
                         std::to_string(kPictureBytes) + " Bytes."_cp;
        return result;
    }
    PictureBytes picture = std::move(file->bytes);
    for (std::size_t at = 0; at < picture.size(); at += 2) {
        if (picture[at] > 15 || picture[at + 1] != 0) {
            result.refusal = "Die Datei "_cp + fileName + " enthält Werte über 15."_cp;
            return result;
        }
    }
    result.data = std::move(picture);
    return result;
}

void writeWindowFile(const std::string& fileName, const common::WorldWindow& window) {
    std::uint8_t bytes[kWindowFileBytes];
    const char* name = fileName.c_str();
    common::putReal(bytes, window.xmin, name);
    common::putReal(bytes + 6, window.xmax, name);
    common::putReal(bytes + 12, window.ymin, name);
    common::putReal(bytes + 18, window.ymax, name);
    common::storeFile(fileName, bytes);
}

FileRead<common::WorldWindow> readWindowFile(const std::string& fileName) {
    FileRead<common::WorldWindow> result;
    const std::optional<platform::WholeFile> file = readRegularFile(fileName, kWindowFileBytes);
    if (!file) {
        result.refusal = missingFile(fileName);
        return result;
    }
    if (file->size != kWindowFileBytes) {
        result.refusal = "Die Datei "_cp + fileName + " hat "_cp + std::to_string(file->size) + " statt 24 Bytes."_cp;
        return result;
    }
    const std::vector<std::uint8_t>& bytes = file->bytes;
    const common::WorldWindow window{common::getReal(bytes.data()), common::getReal(bytes.data() + 6),
                                     common::getReal(bytes.data() + 12), common::getReal(bytes.data() + 18)};
    if (!(window.xmin < window.xmax) || !(window.ymin < window.ymax)) {
        result.refusal = "Die Datei "_cp + fileName + " beschreibt ein leeres Fenster."_cp;
        return result;
    }
    result.data = window;
    return result;
}

namespace {

// The whole records of "apar"; empty when there is no such regular file.
std::vector<std::uint8_t> readGalleryBytes() {
    std::optional<platform::WholeFile> file = readRegularFile(kGalleryFileName, kNoLimit);
    if (!file) return {};
    file->bytes.resize(file->bytes.size() / kGalleryEntrySize * kGalleryEntrySize);
    return std::move(file->bytes);
}

}  // namespace

bool galleryExists() { return readRegularFile(kGalleryFileName, 0).has_value(); }

std::vector<GalleryEntry> readGallery() {
    std::vector<GalleryEntry> entries;
    const std::vector<std::uint8_t> bytes = readGalleryBytes();
    const std::size_t count = bytes.size() / kGalleryEntrySize;
    for (std::size_t k = 0; k < count; ++k) entries.push_back(decodeGalleryEntry(bytes.data() + k * kGalleryEntrySize));
    return entries;
}

void writeGalleryEntry(int k, const GalleryEntry& entry) {
    std::vector<std::uint8_t> bytes = readGalleryBytes();
    const std::size_t at = static_cast<std::size_t>(k < 0 ? 0 : k) * kGalleryEntrySize;
    if (bytes.size() < at + kGalleryEntrySize) bytes.resize(at + kGalleryEntrySize);
    encodeGalleryEntry(entry, bytes.data() + at);
    common::storeFile(kGalleryFileName, bytes);
}

}  // namespace escapetime
