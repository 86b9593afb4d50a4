// Screen set-up, world mapping and the small drawing primitives every
// program shares.
#pragma once

#include <cstdint>

namespace common {

struct ScreenMetrics {
    std::int16_t maxX = 639;
    std::int16_t maxY = 479;
    std::int16_t charWidth = 8;
    std::int16_t charHeight = 8;
};

// The program's one record, filled by startGraphics.
const ScreenMetrics& screenMetrics();

void startGraphics();  // graphics mode once, metrics read, back to the console
ScreenMetrics readScreenMetrics();
void showGraphicsScreen();  // cleared graphics screen, background 15
void showTextScreen();

// The light grey of the texts in the pictures (prompts, numbers, reports)
// and of the marks drawn with them.
inline constexpr int kTextColour = 7;

struct WorldWindow {
    double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
};

// Halves round away from zero. Results that do not fit 16 bits are limited
// to -32768..32767; NaN gives -1 (just off the screen).
std::int16_t worldToScreenX(double xmin, double xmax, double x);
// y > ymax gives -1, y < ymin gives maxY + 1 (NaN: -1).
std::int16_t worldToScreenY(double ymin, double ymax, double y);

// The world window a point question's click is read in: the picture's.
void setPointerWindow(const WorldWindow& window);

// A pixel position: column x, row y (row 0 at the top).
struct ScreenPoint {
    int x = 0, y = 0;
};

// The pixel of the world point (x, y) in the window: worldToScreenX and
// worldToScreenY together.
ScreenPoint worldToScreen(const WorldWindow& window, double x, double y);

void clearBox(int x1, int y1, int x2, int y2);
void tickHorizontal(int x, int y);
void tickVertical(int x, int y);
void drawCross(int x, int y, int colour);                           // arms of 3, colour saved and restored
void drawThickCross(int x, int y, int colour);                      // generator form: arms of 7, 3 pixels thick
void drawCentredCross(int x, int y, int colour, int centreColour);  // escape-time form

}  // namespace common
