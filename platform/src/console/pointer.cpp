// Points of the picture picked with the pointer: the world coordinates of a
// pixel as a click types them, and clicks that answer the point questions.
#include "platform/pointer.hpp"

#include <cmath>
#include <cstdio>

#include "console/pointer_internal.hpp"
#include "platform/keyboard.hpp"

namespace platform {

namespace {

bool onScreen(int x, int y) { return x >= 0 && x <= kMaxX && y >= 0 && y <= kMaxY; }

// Whether a line read that takes clicks waits over a world picture.
bool pointQuestionWaits(const Device& device) {
    return device.lineEdit.active && device.lineEdit.axis != PointAxis::none && device.pointer.window &&
           device.shown == ScreenKind::graphics;
}

// Fixed-point text with the given decimals; numbers too large for a short
// fixed-point text are written with an exponent and 17 significant digits.
std::string numberText(double value, int decimals) {
    char buffer[64];
    if (std::abs(value) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.16e", value);
    }
    std::string text(buffer);
    // "-0.000" reads as 0 anyway; it shows as one.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// The fewest decimals d with 0.5 * 10^-d at most a tenth of a pixel.
int decimalsFor(double pixelSize) {
    pixelSize = std::abs(pixelSize);
    if (!(pixelSize > 0) || !std::isfinite(pixelSize)) return 6;
    const double d = std::ceil(std::log10(5 / pixelSize));
    if (d < 0) return 0;
    if (d > 17) return 17;
    return static_cast<int>(d);
}

void queueText(Device& device, const std::string& text) {
    for (const char c : text) device.keys.push_back(static_cast<std::uint8_t>(c));
    device.keys.push_back(kEnter);
}

PointAxis otherAxis(PointAxis axis) {
    if (axis == PointAxis::x) return PointAxis::y;
    if (axis == PointAxis::y) return PointAxis::x;
    return PointAxis::none;
}

}  // namespace

void setPointerWindow(const PointerWindow& window) { device().pointer.window = window; }

std::string clickedCoordinate(const PointerWindow& window, int x, int y, PointAxis axis) {
    if (axis == PointAxis::x) {
        const double step = (window.xmax - window.xmin) / kMaxX;
        return numberText(window.xmin + x * step, decimalsFor(step));
    }
    if (axis == PointAxis::y) {
        const double step = (window.ymax - window.ymin) / kMaxY;
        return numberText(window.ymax - y * step, decimalsFor(step));
    }
    return {};
}

void pointerMoved(Device& device, int x, int y) {
    if (onScreen(x, y)) {
        device.pointer.over = ScreenPixel{x, y};
    } else {
        device.pointer.over.reset();
    }
}

void pointerLeft(Device& device) { device.pointer.over.reset(); }

bool pointerClicked(Device& device, int x, int y) {
    if (!onScreen(x, y) || !pointQuestionWaits(device)) return false;
    // The click replaces what was typed of the entry so far.
    for (std::size_t i = 0; i < device.lineEdit.text.size(); ++i) device.keys.push_back(kBackspace);
    queueText(device, clickedCoordinate(*device.pointer.window, x, y, device.lineEdit.axis));
    device.pointer.click = ScreenPixel{x, y};
    device.pointer.clickAnswered = device.lineEdit.axis;
    return true;
}

std::string pointerReadout(const Device& device) {
    if (!pointQuestionWaits(device) || !device.pointer.over) return {};
    const PointerWindow& w = *device.pointer.window;
    const ScreenPixel p = *device.pointer.over;
    return "x = " + clickedCoordinate(w, p.x, p.y, PointAxis::x) +
           "  y = " + clickedCoordinate(w, p.x, p.y, PointAxis::y);
}

namespace detail {

// A line read that takes clicks begins: a click that answered the other
// coordinate of the same point answers this one too.
void beginPointQuestion(Device& device, PointAxis axis) {
    PointerState& pointer = device.pointer;
    if (pointer.click && pointer.window && pointer.clickAnswered == otherAxis(axis) &&
        device.shown == ScreenKind::graphics) {
        queueText(device, clickedCoordinate(*pointer.window, pointer.click->x, pointer.click->y, axis));
        pointer.click.reset();
        pointer.clickAnswered = PointAxis::none;
        return;
    }
    // A question of the same axis again (a refused value) or of no axis:
    // the click belongs to an earlier point.
    pointer.click.reset();
    pointer.clickAnswered = PointAxis::none;
}

void forgetClick(Device& device) {
    device.pointer.click.reset();
    device.pointer.clickAnswered = PointAxis::none;
}

}  // namespace detail

}  // namespace platform
