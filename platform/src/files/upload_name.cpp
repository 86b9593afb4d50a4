/*
 * Tests a proposed file name against one rule after another and returns the message for the first
 * it breaks, or nullopt when it passes them all.
 */
#include "files/upload_name.hpp"

#include <algorithm>

#include "console/cp437_internal.hpp"
#include "platform/file_store.hpp"

namespace platform {

std::optional<std::string> uploadNameRefusal(std::string_view name) {
    if (name.empty()) return "Die Datei hat keinen Namen.";
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127;
    });
    if (control) return "Der Name enthält ein Steuerzeichen.";
    // Comes before the test for a leading dot: the programs' own names begin with one too and
    // would otherwise get the less exact message.
    if (isOwnFileName(name)) {
        return "Ein Name darf nicht mit \"" + std::string(kOwnFilePrefix) + "\" beginnen (so heißen die Hilfsdateien).";
    }
    if (name.front() == '.') return "Ein Name mit \".\" am Anfang wäre versteckt.";
    // No step in the loop head: nextCp437Byte moves `i` past the character it reads.
    for (std::size_t i = 0; i < name.size();) {
        if (detail::nextCp437Byte(name, i) < 0)
            return "Der Name enthält ein Zeichen, das die Programme nicht schreiben können.";
    }
    if (name.size() > kMaxUploadNameBytes)
        return "Der Name ist zu lang (höchstens 251 Bytes; ä, ö, ü, ß zählen doppelt).";
    return std::nullopt;
}

}  // namespace platform
