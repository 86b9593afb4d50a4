// The 640x480 graphics screen of palette indexes 0..15. Coordinates are
// relative to the current viewport (0, 0 .. 639, 479 unless changed) and
// anything outside it, however far, is clipped when clipping is on (and
// always clipped to the screen). Colours are taken modulo 16. Pixel value 0
// shows the background colour, so drawing in colour 0 erases.
#pragma once

#include <string_view>

#include "platform/screen_text.hpp"

#include "platform/device.hpp"

namespace platform {

// Screen switching. The graphics mode is entered on the first
// showGraphics(); every showGraphics() clears the framebuffer and resets the
// viewport, line style and current point. showText() shows the console,
// which kept its contents and cursor.
void showGraphics();
void showText();
bool graphicsShown();

void setBackgroundColour(int colour);
int backgroundColour();
void setColour(int colour);
int colour();
void setLineStyle(LineStyle style, int thickness);  // thickness 1 normal, 3 thick

void putPixel(int x, int y, int colour);
int getPixel(int x, int y);  // 0 outside the screen

void line(int x1, int y1, int x2, int y2);  // every pixel from end to end, both included
void moveTo(int x, int y);
void moveRel(int dx, int dy);
void lineTo(int x, int y);
void lineRel(int dx, int dy);
void rectangle(int x1, int y1, int x2, int y2);
void circle(int x, int y, int radius);

void setViewport(int x1, int y1, int x2, int y2, bool clip);  // absolute screen coordinates
void clearViewport();                                         // fills the viewport with 0, current point to its origin
void clearGraphics();                                         // fills the whole screen with 0, current point to (0, 0)

// Text in the built-in 8x8 font: only the set pixels of each glyph are drawn,
// in the current colour; every character advances 8 pixels.
void outTextXY(int x, int y, ScreenText text);
int textWidth(ScreenText text);
int textHeight(ScreenText text);

}  // namespace platform
