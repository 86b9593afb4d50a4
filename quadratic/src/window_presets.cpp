/*
 * Finds a world window by its letter and installs it in a view. Preset bounds are rounded to the
 * 6-byte real format on lookup, and setWindow replaces the window together with the frame computed
 * from it.
 */
#include "quadratic/window_presets.hpp"

#include "common/real48.hpp"
#include "common/unit_frame.hpp"

namespace quadratic {

namespace {

struct Preset {
    char letter;
    double xmin, xmax, ymin, ymax;
};

constexpr Preset kPresets[] = {
    {'a', -1.5, 2.5, -1.5, 1.5},   {'b', -2.4, 4.8, -2.7, 2.7}, {'f', -3.2, 3.2, -2.4, 2.4},
    {'i', -2.4, 2.4, -1.8, 1.8},   {'j', -2.4, 2.4, -1.8, 1.8}, {'m', -0.1, 1.1, -0.05, 0.85},
    {'w', -0.4, 0.8, -0.05, 0.85}, {'z', -4.0, 4.0, -3.0, 3.0},
};

}  // namespace

std::optional<common::WorldWindow> windowPreset(char letter, QuadraticForm form) {
    if (letter == 'f' && !profileOf(form).offersPresetF) return std::nullopt;
    for (const Preset& p : kPresets) {
        if (p.letter != letter) continue;
        return common::WorldWindow{common::roundToReal48(p.xmin), common::roundToReal48(p.xmax),
                                   common::roundToReal48(p.ymin), common::roundToReal48(p.ymax)};
    }
    return std::nullopt;
}

void applyWindowPreset(QuadraticView& view, char letter) {
    // A letter without a preset for this form sets the current window again, so the picture's
    // bounds stay as they were.
    setWindow(view, windowPreset(letter, view.form).value_or(view.window));
}

// Assigning view.window directly would leave view.frame describing the old window.
void setWindow(QuadraticView& view, const common::WorldWindow& window) {
    view.window = window;
    view.frame = common::unitFrameOf(window);
}

}  // namespace quadratic
