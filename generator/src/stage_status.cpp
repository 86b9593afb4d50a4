/*
 * Draws the status lines below a picture, reads the key that decides whether another stage
 * follows, and reports a stage's progress. The key goes into state.stageAnswer, and the picture
 * loops run until it is n.
 */
#include "generator/stage_status.hpp"

#include <algorithm>

#include "common/console_dialogue.hpp"
#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "common/text_fit.hpp"
#include "platform/graphics.hpp"
#include "platform/progress.hpp"

namespace generator {

namespace {

// Wipes the bottom of the screen and shows "Stufe", the stage number at
// numberColumn and the prompt at column 50 on the status row; returns that
// row.
int drawStageLine(GeneratorState& state, int numberColumn, platform::ScreenText prompt) {
    const common::ScreenMetrics& metrics = common::screenMetrics();
    // Clears three text rows but writes on the middle one, leaving the row below for a reason.
    // With maxY 479 and a character height of 8, the wipe starts at 455, the status row is 463 and
    // the reason goes to 471.
    common::clearBox(0, metrics.maxY - 3 * metrics.charHeight, metrics.maxX, metrics.maxY);
    platform::setColour(common::kTextColour);
    const int row = metrics.maxY - 2 * metrics.charHeight;
    common::drawGlyphText("Stufe", metrics.charWidth, row, common::kTextColour, state.glyphs);
    common::drawGlyphNumber(state.stage, 2, 0, numberColumn, row, common::kTextColour, state.glyphs);
    common::drawGlyphText(prompt, 50 * metrics.charWidth, row, common::kTextColour, state.glyphs);
    return row;
}

}  // namespace

// numberColumn is in pixels, so callers multiply a text column by the character width.
void drawStageStatus(GeneratorState& state, int numberColumn, platform::ScreenText prompt, platform::ScreenText extra) {
    const int row = drawStageLine(state, numberColumn, prompt);
    if (!extra.empty())
        common::drawGlyphText(extra, 9 * common::screenMetrics().charWidth, row, common::kTextColour, state.glyphs);
    // Sets colour 1 again after the text, ready for the drawing of the next stage.
    platform::setColour(1);
    state.stageAnswer = common::readKeyFrom("jn");
}

void refuseNextStage(GeneratorState& state, int numberColumn, platform::ScreenText reason) {
    const int row = drawStageLine(state, numberColumn, " Ende (n)");
    const common::ScreenMetrics& m = common::screenMetrics();
    // One column is taken off because the text starts at the second: 640 pixels at width 8 give
    // 79. The lower limit of 0 keeps a negative number from turning into a huge unsigned one.
    const auto columns = static_cast<std::size_t>(std::max((m.maxX + 1) / m.charWidth - 1, 0));
    common::drawGlyphText(common::fitToColumns(reason, columns), m.charWidth, row + m.charHeight, common::kTextColour,
                          state.glyphs);
    platform::setColour(1);
    // As n is the only key accepted, the answer cannot start another stage.
    state.stageAnswer = common::readKeyFrom("n");
}

namespace {

std::string stageLabel(const GeneratorState& state) { return "Stufe " + std::to_string(state.stage); }

}  // namespace

void reportStageProgress(const GeneratorState& state, std::int64_t done, std::int64_t total) {
    if ((done & 1023) != 0 || total <= 0) return;
    platform::reportProgress(0.9 * static_cast<double>(done) / static_cast<double>(total), stageLabel(state));
}

void stageProgressDone(const GeneratorState& state) { platform::reportProgress(1, stageLabel(state)); }

}  // namespace generator
