// The status texts of the pictures, drawn with the glyph text in colour 7,
// and the plot of a single world point.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "juliainverse/julia_state.hpp"
#include "platform/screen_text.hpp"
#include "quadratic/complex.hpp"

namespace juliainverse {

// "Fluchtradius r =" r ", Fluchzeit n =" n on the top text row.
void showEscapeStatus(JuliaState& state, std::int16_t n, double r);
// "Radius r = " r, and with a hole ", Innen-Radius r0 = " r0 and
// "um Fixpunkt z" index below.
void showRadiusStatus(JuliaState& state, int index, double r, double r0);
// "Fixpunkt z" k on the top text row.
void showFixedPointStatus(JuliaState& state, int k);
// At text row y: "zu wenig Platz auf der Platte für die nächste Stufe" and
// "Ende (n) ?"; then keys until n. For a stage whose files would not fit.
char refuseStageForRoom(JuliaState& state, int y);
// For a stage whose file could not be made, written or grown: the reason
// (code page 437, ended with "..." where it is longer than the row) on the
// cleared text row reasonRow from the second column, "Ende (n) ?" at row
// promptRow; then keys until n.
char refuseStageForFault(JuliaState& state, int promptRow, int reasonRow, platform::ScreenText reason);
// Runs a stage's file work (the start set, a stage) where a stage file that
// cannot be made, written or grown ends the stage instead of the program:
// true when it ran through; otherwise `refusal` holds the reason ("Stufe
// abgebrochen: " and what failed, code page 437) and the picture is as far
// as it was drawn.
bool runStageFileWork(const std::function<void()>& work, std::string& refusal);
// The pixel of the world point z in the picture window.
void plotComplexPoint(const JuliaState& state, const quadratic::Complex& z, int colour);

}  // namespace juliainverse
