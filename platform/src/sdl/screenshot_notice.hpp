// What the window's band says after F12: where the picture went, or why it
// was not saved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::sdl {

// "Bild gespeichert: ~/Dokumente/Fraktale/limitset/limitset-001.png" for a
// picture saved as `path` (absolute; the home folder `home` shown as "~"),
// or "Bild nicht gespeichert: " and the German reason of `error` (path
// empty). In code page 437 and at most `columns` characters: a path too long
// keeps its end, behind "...".
std::string screenshotNotice(std::string_view path, int error, std::string_view home, std::size_t columns);

}  // namespace platform::sdl
