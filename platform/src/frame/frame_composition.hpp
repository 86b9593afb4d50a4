// The picture the window shows, composed from the device into a 640x480
// buffer of 0xAARRGGBB pixels (the streaming texture's format). Composing
// only reads the device: the blinking text cursor and the input band are
// added to the output, never to the framebuffer or the text buffer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/device.hpp"

namespace platform::frame {

struct FrameExtras {
    bool textCursor = false;     // underline at the console cursor (text screen only)
    bool overlayCursor = false;  // cursor behind the text in the input band
    bool forceText = false;      // show the console even while graphics is shown
    bool progress = false;       // the bar and label of long work (device.progress) in the band
    bool keyHint = false;        // "weiter mit einer Taste" in the band
    // A short message of the window's own (code page 437) in the band, over
    // anything else there, on the graphics screen and below the console alike.
    std::string notice;
};

// The band: the bottom rows of the window while the graphics screen is
// shown and a line is read (the typed text, and beside it the world
// coordinates under the pointer during a point question), long work runs,
// or any key has long been awaited; and on the text screen, below the
// console's 25 rows (which stay as they are), while any key has long been
// awaited or the window has a notice.
inline constexpr int kOverlayHeight = 16;
inline constexpr int kOverlayTop = kScreenHeight - kOverlayHeight;
// The characters the band has room for.
inline constexpr int kBandColumns = (kScreenWidth - 4) / 8;

// Whether the band shows a line being read (and so the blinking cursor).
bool overlayVisible(const Device& device, const FrameExtras& extras);
// Whether the band is drawn at all (over a picture or below the console).
bool bandVisible(const Device& device, const FrameExtras& extras);

// pitch: pixels per row of `pixels` (at least 640).
void composeFrame(const Device& device, const FrameExtras& extras, std::uint32_t* pixels, int pitch);

inline std::uint32_t toArgb(Rgb colour) {
    return 0xFF000000u | (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}

}  // namespace platform::frame
