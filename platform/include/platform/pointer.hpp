// Points of the picture picked with the pointer. A line read that asks for
// one coordinate of a point (readLine with an axis) also takes a left click
// on the picture: the click types the world coordinate of the clicked pixel
// for that axis, with enough digits to land on that pixel, and Enter. When
// the next line read asks for the other axis, the same click answers it at
// once; any other key read in between forgets the click. Clicks at any other
// time are ignored, and the keyboard path is the same with or without them.
//
// The program says which world window its picture shows; the back ends say
// where the pointer is and where it was clicked, in screen pixels.
#pragma once

#include <string>

#include "platform/device.hpp"

namespace platform {

// For the program: the world window of the picture now shown (see
// PointerWindow for the mapping). Every point question sets it just before
// it asks, so a window left from an earlier picture is never used.
void setPointerWindow(const PointerWindow& window);

// The text a click types for one axis: the coordinate of the pixel's
// centre, rounded to the fewest decimals that still lie within a tenth of a
// pixel of it (so it maps back to the same pixel).
std::string clickedCoordinate(const PointerWindow& window, int x, int y, PointAxis axis);

// For the back ends, in screen pixels (0..kMaxX, 0..kMaxY):
// the pointer moved over the screen, or left it (pointerLeft).
void pointerMoved(Device& device, int x, int y);
void pointerLeft(Device& device);
// A left click. Returns true when it answered a point question: the typed
// coordinate and Enter are queued as keys (after Backspaces for what was
// typed by hand). Otherwise nothing happens.
bool pointerClicked(Device& device, int x, int y);

// What the input band shows beside the typed text while a point question
// waits and the pointer is over the picture, e.g. "x = -0.7512  y = 0.1034";
// empty otherwise (code page 437).
std::string pointerReadout(const Device& device);

}  // namespace platform
