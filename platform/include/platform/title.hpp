// The window title: the program's name and what it shows, e.g.
// "escapetime — Apfelmännchen, Detail 2".
#pragma once

#include "platform/screen_text.hpp"

namespace platform {

// what: code page 437 text after the program's name and " — "; empty shows
// the name alone. Headless runs keep it in device().title.
void setTitle(ScreenText what);

}  // namespace platform
