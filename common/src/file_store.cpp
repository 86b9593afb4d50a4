/*
 * Stores sets of files and reads whole ones through the platform layer, turning CP437 names into
 * the platform's form on the way in and error numbers into German messages on the way out. A
 * single file is stored as a set of one, so both cases share one path.
 */
#include "common/file_store.hpp"

#include "common/fatal_error.hpp"
#include "platform/cp437.hpp"
#include "platform/file_store.hpp"

namespace common {

std::optional<std::string> storeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    const NamedBytes file{name, bytes};
    return storeFiles(std::span(&file, 1));
}

std::optional<std::string> storeFiles(std::span<const NamedBytes> files) {
    std::vector<platform::FileToStore> onDisk;
    onDisk.reserve(files.size());
    for (const NamedBytes& file : files) onDisk.push_back({platform::fromCp437(file.name), file.bytes});
    const platform::StoreResult result = platform::storeFiles(onDisk);
    if (result.stored()) return std::nullopt;
    // The failing index refers to onDisk, which has the order of files, so the message can show
    // the caller's own spelling of the name.
    return ioErrorMessage("Schreiben", files[result.file].name, result.error);
}

WholeFileRead readWholeFile(const std::string& name, std::uint64_t maxBytes) {
    platform::WholeFile file = platform::readWholeFile(platform::fromCp437(name), maxBytes);
    WholeFileRead result;
    result.size = file.size;
    result.missing = file.missing();
    // EFBIG means "longer than maxBytes" only for a file that was opened; from a failed open it
    // becomes an ordinary failure message.
    result.tooLong = file.error == EFBIG && file.opened;
    if (file.error != 0 && !result.missing && !result.tooLong) {
        result.failure = ioErrorMessage(file.opened ? "Lesen" : "Öffnen", name, file.error);
        result.error = file.error;
    }
    result.bytes = std::move(file.bytes);
    return result;
}

}  // namespace common
