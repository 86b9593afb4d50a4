/*
 * Runs a test body on a fresh view inside a scripted device session, which is returned for
 * checking.
 */
#include "picture_checks.hpp"

#include "common/screen.hpp"
#include "quadratic/window_presets.hpp"

namespace quadratic_tests {

fractal_testing::Session runOnPicture(const std::function<void(quadratic::QuadraticView&)>& body, std::string_view keys,
                                      quadratic::QuadraticForm form, char preset) {
    return fractal_testing::runWithDevice(
        [&] {
            // The form must be set before the preset is applied, as it decides which letters
            // exist: inverse has no 'f'.
            common::showGraphicsScreen();
            quadratic::QuadraticView view;
            view.form = form;
            quadratic::applyWindowPreset(view, preset);
            body(view);
        },
        keys);
}

}  // namespace quadratic_tests
