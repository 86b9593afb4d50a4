// Text files written whole: the console rows saved beside a picture.
#include <cstdint>
#include <span>
#include <string>

#include "platform/file_store.hpp"
#include "platform/image.hpp"

namespace platform {

bool writeTextFile(const std::string& path, const std::string& text) {
    return storeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) == 0;
}

}  // namespace platform
