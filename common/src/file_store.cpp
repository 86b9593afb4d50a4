#include "common/file_store.hpp"

#include "common/fatal_error.hpp"
#include "platform/cp437.hpp"
#include "platform/file_store.hpp"

namespace common {

void storeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    const NamedBytes file{name, bytes};
    storeFiles(std::span(&file, 1));
}

void storeFiles(std::span<const NamedBytes> files) {
    std::vector<platform::FileToStore> onDisk;
    onDisk.reserve(files.size());
    for (const NamedBytes& file : files) onDisk.push_back({platform::fromCp437(file.name), file.bytes});
    const platform::StoreResult result = platform::storeFiles(onDisk);
    if (!result.stored()) reportIoError("Schreiben", files[result.file].name, result.error);
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& name) {
    platform::WholeFile file = platform::readWholeFile(platform::fromCp437(name));
    if (file.missing()) return std::nullopt;
    if (file.error != 0) reportIoError(file.opened ? "Lesen" : "Öffnen", name, file.error);
    return std::move(file.bytes);
}

}  // namespace common
