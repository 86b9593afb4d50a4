// Recipes from saved pictures and key scripts from files.
#include "picture_recipe.hpp"

#include "platform/file_error_reason.hpp"
#include "platform/file_store.hpp"
#include "platform/png_text.hpp"

namespace fractal_tools {

namespace {

constexpr std::uint64_t kLargestPicture = 256u * 1024u * 1024u;
// The refusal text in keyScriptFromFile states this limit as 1 MiB, so the two have to change
// together.
constexpr std::uint64_t kLargestKeyFile = 1024u * 1024u;

}  // namespace

// `why` is written only on failure; after a success it keeps whatever the caller had in it.
std::optional<platform::Recipe> recipeFromPicture(const std::string& path, std::string& why) {
    const platform::WholeFile file = platform::readWholeFile(path, kLargestPicture);
    if (file.error != 0) {
        why = path + " ist nicht zu lesen: " + platform::fileErrorReason(file.error);
        return std::nullopt;
    }
    const auto texts = platform::pngTexts(file.bytes);
    if (!texts) {
        why = path + " ist kein PNG-Bild";
        return std::nullopt;
    }
    auto recipe = platform::recipeIn(*texts);
    if (!recipe)
        why = path +
              " enthält kein Rezept (Programm und Tasten): es ist nicht mit F12 oder \"Bild speichern\" entstanden";
    return recipe;
}

std::optional<std::string> keyScriptFromFile(const std::string& path, std::string& why) {
    const platform::WholeFile file = platform::readWholeFile(path, kLargestKeyFile);
    // Asked before the general error check, which would otherwise catch this case too and give the
    // system's reason instead of the limit.
    if (file.error == EFBIG) {
        why = path + " ist länger als 1 MiB";
        return std::nullopt;
    }
    if (file.error != 0) {
        why = path + " ist nicht zu lesen: " + platform::fileErrorReason(file.error);
        return std::nullopt;
    }
    std::string script;
    for (std::size_t i = 0; i < file.bytes.size(); ++i) {
        const char c = static_cast<char>(file.bytes[i]);
        // Only a carriage return directly before a line feed is dropped, so "a\r\nb" becomes
        // "a\nb" while a lone one stays in the script.
        if (c == '\r' && i + 1 < file.bytes.size() && file.bytes[i + 1] == '\n') continue;
        script += c;
    }
    // A UTF-8 byte order mark would otherwise count as the script's first character.
    if (script.starts_with("\xEF\xBB\xBF")) script.erase(0, 3);
    // Just one line break goes: "a\n\n" keeps its first. The loop above has already turned a final
    // "\r\n" into "\n".
    if (script.ends_with('\n')) script.pop_back();
    return script;
}

}  // namespace fractal_tools
