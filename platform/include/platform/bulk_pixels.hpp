// Many pixels at once, for pictures that are scanned and replotted as a
// whole (the stage pictures, the escape-time picture store): reading
// columns of palette indexes and plotting batches of pixels, each with one
// call instead of one per pixel. Also the last words of a fatal error.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/device.hpp"

namespace platform {

// The palette indexes of column x, rows 0 .. rows.size() - 1 from the top, in
// absolute screen coordinates (the viewport does not matter). Rows beyond
// the screen, and every row of a column outside it, read as 0.
void readColumn(int x, std::span<std::uint8_t> rows);

// The whole screen column by column: pixels[x * kScreenHeight + y].
using ColumnPicture = std::array<std::uint8_t, kScreenWidth * kScreenHeight>;
void readScreenByColumns(ColumnPicture& pixels);

// One pixel of a batch: 6 bytes, the same as three little-endian int16, so a
// file of such records can be read straight into a batch on little-endian
// machines.
struct PlotPixel {
    std::int16_t x = 0, y = 0, colour = 0;
};
static_assert(sizeof(PlotPixel) == 6);

// Plots every pixel in order (a later one over an earlier one) exactly as
// putPixel(x, y, colour) would: relative to the viewport, clipped to it when
// clipping is on (always to the screen), colour modulo 16.
void plotPixels(std::span<const PlotPixel> pixels);

// Plots a block of columns x .. x + columns - 1, each of height colours:
// column c's colour k (colours[c * height + k]) at (x + c, y + k * dy), as
// putPixel would (relative to the viewport, clipped, colour modulo 16); a
// negative colour leaves its pixel as it is. dy is 1 (down) or -1 (up). The
// pixels are all different, so the order they are plotted in does not
// matter; they are written row by row.
void plotColumns(int x, int y, int dy, int columns, int height, std::span<const std::int8_t> colours);

// Shows what has been drawn now, instead of at the next periodic refresh.
void refreshScreen();

// Before a fatal error ends the program: gives the user the chance to read
// the message on the console (window: waits for a key or for the window to
// close; headless: returns at once).
void acknowledgeFatalMessage();

}  // namespace platform
