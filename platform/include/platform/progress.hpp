// Progress of long work (the stages, the long pictures). The program
// reports how far it is; the window shows a bar and the label in its band
// once the work has run for half a second, and nothing of it ever reaches
// the framebuffer. Headless runs record the reports for tests.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/screen_text.hpp"

namespace platform {

inline constexpr std::chrono::milliseconds kProgressDelay{500};  // the window shows work that runs longer
inline constexpr std::chrono::milliseconds kProgressInterval{
    30};  // at most one report per interval reaches the back end

// fraction: 0..1 of the work done (clamped); label: a short German text in
// code page 437 such as "Stufe 25". The first report starts the work; a
// fraction of 1 (or more) ends it. Cheap enough to call per row of a
// picture: reports closer together than kProgressInterval go no further
// than the device (except the first and the last).
void reportProgress(double fraction, ScreenText label);
// Ends the work without its last report (a stage cut short by Escape).
// Every key read ends it too.
void endProgress();

}  // namespace platform
