// Where fraktale-bild takes its keys from besides the command line: the
// recipe kept in a saved picture, or a file holding a key script.
#pragma once

#include <optional>
#include <string>

#include "platform/recipe.hpp"

namespace fractal_tools {

// The recipe kept in the PNG file `path`; nullopt with the reason (German)
// when the file cannot be read, is no PNG file or holds no recipe.
std::optional<platform::Recipe> recipeFromPicture(const std::string& path, std::string& why);

// The key script in a UTF-8 text file, as it would be typed on the command
// line; a line break at the end of the file (as editors add one) and the
// carriage returns of Windows line ends do not count. nullopt with the
// reason (German) when the file cannot be read or is longer than 1 MiB.
std::optional<std::string> keyScriptFromFile(const std::string& path, std::string& why);

}  // namespace fractal_tools
