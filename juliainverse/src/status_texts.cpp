/*
 * Writes the status lines and refusals of the pictures and runs the file work of a stage so that a
 * file fault becomes a text. runStageFileWork fills that text, the caller passes it to
 * refuseStageForFault, and the returned n ends the caller's loop.
 */
#include "juliainverse/status_texts.hpp"

#include <algorithm>

#include "common/console_dialogue.hpp"
#include "common/fatal_error.hpp"
#include "common/screen.hpp"
#include "common/text_fit.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/progress.hpp"
#include "quadratic/picture_view.hpp"

namespace juliainverse {

namespace {

// The column counts characters while y is in pixels: column 33 with 8-pixel characters starts at x
// = 264.
void text(JuliaState& state, platform::ScreenText bytes, int column, int y) {
    quadratic::drawText(state.view, bytes, column * state.metrics.charWidth, y, common::kTextColour);
}

void number(JuliaState& state, double value, int width, int decimals, int column, int y) {
    quadratic::drawNumber(state.view, value, width, decimals, column * state.metrics.charWidth, y, common::kTextColour);
}

}  // namespace

void showEscapeStatus(JuliaState& state, std::int16_t n, double r) {
    const int y = state.metrics.charHeight;
    text(state, "Fluchtradius r =", 33, y);
    number(state, r, 3, 1, 51, y);
    text(state, ", Fluchzeit n =", 54, y);
    number(state, n, 4, 0, 70, y);
}

void showRadiusStatus(JuliaState& state, int index, double r, double r0) {
    const int y = state.metrics.charHeight;
    text(state, "Radius r = ", 33, y);
    number(state, r, 3, 1, 45, y);
    // Index 0 stands for no hole, so r0 and its fixed point are left out.
    if (index == 0) return;
    text(state, ", Innen-Radius r0 = ", 48, y);
    number(state, r0, 3, 1, 67, y);
    text(state, "um Fixpunkt z", 50, 2 * y);
    number(state, index, 1, 0, 63, 2 * y);
}

char refuseStageForRoom(JuliaState& state, int y) {
    using platform::literals::operator""_cp;
    text(state, "zu wenig Platz auf der Platte für die nächste Stufe"_cp, 13, y);
    quadratic::drawText(state.view, "Ende (n) ?", state.metrics.maxX - 15 * state.metrics.charWidth, y,
                        common::kTextColour);
    // No other key is accepted, so callers that compare with 'n' are sure to stop.
    return common::readKeyFrom("n");
}

char refuseStageForFault(JuliaState& state, int promptRow, int reasonRow, platform::ScreenText reason) {
    const common::ScreenMetrics& m = state.metrics;
    // The text starts at column 1, so 640 pixels and 8-pixel characters leave 79 columns. The
    // lower bound of 0 keeps a negative count from turning into a huge size_t.
    const auto columns = static_cast<std::size_t>(std::max((m.maxX + 1) / m.charWidth - 1, 0));
    // The last text row down to the screen's last pixel row.
    const int bottom = reasonRow + 2 * m.charHeight > m.maxY ? m.maxY : reasonRow + m.charHeight - 1;
    // With maxY = 479 and characters 8 high, reason row 463 clears down to 470 and spares a prompt
    // at 471, while reason row 471 clears down to 479.
    common::clearBox(0, reasonRow, m.maxX, bottom);
    text(state, common::fitToColumns(reason, columns), 1, reasonRow);
    quadratic::drawText(state.view, "Ende (n) ?", m.maxX - 15 * m.charWidth, promptRow, common::kTextColour);
    return common::readKeyFrom("n");
}

// On success refusal is left alone, so a text in it means that some work has failed. Exceptions
// other than FileFault pass through.
bool runStageFileWork(const std::function<void()>& work, std::string& refusal) {
    try {
        const common::SurvivableFileFaults survivable;
        work();
        return true;
    } catch (const common::FileFault& fault) {
        // The work was cut short before its final progress report, so the display is ended here.
        platform::endProgress();
        refusal = "Stufe abgebrochen: " + fault.brief;
        return false;
    }
}

void showFixedPointStatus(JuliaState& state, int k) {
    const int y = state.metrics.charHeight;
    text(state, "Fixpunkt z", 33, y);
    number(state, k, 1, 0, 43, y);
}

void plotComplexPoint(const JuliaState& state, const quadratic::Complex& z, int colour) {
    const common::ScreenPoint p = quadratic::worldToScreenPoint(state.view, z);
    platform::putPixel(p.x, p.y, colour);
}

}  // namespace juliainverse
