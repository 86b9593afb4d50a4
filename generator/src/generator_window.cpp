/*
 * Supplies the fixed world window for each catalogue number and for the Lebesgue picture, and lets
 * the user edit the bounds of a window by hand. The unit frame is derived from the window and has
 * to follow it: setGeneratorWindow refreshes it itself, while changeWindow sees only the window
 * and leaves that step to its caller.
 */
#include "generator/generator_window.hpp"

#include <cmath>
#include <string_view>

#include "common/console_dialogue.hpp"
#include "common/input_fields.hpp"
#include "common/unit_frame.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace generator {

using platform::literals::operator""_cp;

// All rows keep width to height at 4 to 3, for example 3.2 by 2.4 in row 4. A row with another
// ratio would be stretched differently from the rest.
std::optional<common::WorldWindow> windowTableRow(int index) {
    switch (index) {
        // clang-format off
        case 1: case 2: case 3: case 8: case 9: case 11: return common::WorldWindow{-1.2, 1.2, -0.6, 1.2};
        case 4: return common::WorldWindow{-1.6, 1.6, -0.6, 1.8};
        case 5: case 6: case 7: return common::WorldWindow{-1.2, 1.2, -0.9, 0.9};
        case 10: return common::WorldWindow{-2.4, 2.4, -0.6, 3.0};
        case 12: case 14: return common::WorldWindow{-1.6, 1.6, -1.2, 1.2};
        case 13: return common::WorldWindow{-1.4, 1.8, -0.8, 1.6};
        case 15: return common::WorldWindow{-0.8, 1.6, -1.2, 0.6};
        case 16: return common::WorldWindow{-0.8, 1.6, -0.6, 1.2};
        // clang-format on
        case kLebesgueWindow: return common::WorldWindow{-0.7, 1.7, -0.4, 1.4};
        default: return std::nullopt;
    }
}

// An index without a row keeps the present window, but the unit frame is recomputed in either
// case.
void setGeneratorWindow(GeneratorState& state, int index) {
    if (const auto row = windowTableRow(index)) state.window = *row;
    state.unitFrame = common::unitFrameOf(state.window);
}

namespace {

void writeBoundLine(platform::ScreenText label, double bound, platform::ScreenText hint) {
    platform::writeText(label);
    platform::writeReal(bound, 4, 1);
    common::writeLine(hint);
}

// Edits `bound` at column 10 of the current row until it differs from the
// opposite bound of its axis.
void editBound(double& bound, const double& opposite) {
    // Taken once, so that a repeated entry is edited in the same place.
    const int row = platform::cursorRow();
    // Equal bounds would give the window no extent on that axis, and so no scale for converting to
    // pixels.
    do {
        common::readRealField(10, row, 3, 1, bound);
    } while (!std::isfinite(bound) || bound == opposite);
}

}  // namespace

// Edits go straight into the caller's window, so each entry is checked against the opposite bound
// as it stands after earlier changes. There is no way to cancel; n merely ends the loop.
void changeWindow(common::WorldWindow& window) {
    platform::lineEnd();
    writeBoundLine(" links:      ", window.xmin, " ... l");
    writeBoundLine(" rechts:     ", window.xmax, " ... r");
    writeBoundLine(" unten:      ", window.ymin, " ... u");
    writeBoundLine(" oben:       ", window.ymax, " ... o");
    platform::lineEnd();
    for (;;) {
        common::writeLine(" Änderung (l,r,u,o,n)?"_cp);
        const char key = common::readKeyFrom("lruon");
        switch (key) {
            // clang-format off
            case 'l': platform::writeText(" links = "); editBound(window.xmin, window.xmax); break;
            case 'r': platform::writeText(" rechts = "); editBound(window.xmax, window.xmin); break;
            case 'u': platform::writeText(" unten = "); editBound(window.ymin, window.ymax); break;
            case 'o': platform::writeText(" oben = "); editBound(window.ymax, window.ymin); break;
            // clang-format on
            default: break;
        }
        if (key != 'n') platform::lineEnd();
        platform::lineEnd();
        if (key == 'n') return;
    }
}

}  // namespace generator
