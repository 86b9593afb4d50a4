// Text files written whole: the console rows saved beside a picture.
#include <cstdio>
#include <string>

#include "atomic_file.hpp"
#include "platform/image.hpp"

namespace platform {

bool writeTextFile(const std::string& path, const std::string& text) {
    return detail::writeFileAtomically(path, true, [&](std::FILE* file) {
               return std::fwrite(text.data(), 1, text.size(), file) == text.size();
           }) == detail::PublishResult::written;
}

}  // namespace platform
