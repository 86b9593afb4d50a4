#include "generator/stage_status.hpp"

#include "common/console_dialogue.hpp"
#include "common/glyph_text.hpp"
#include "common/screen.hpp"
#include "platform/graphics.hpp"

namespace generator {

void drawStageStatus(GeneratorState& state, int numberColumn, platform::ScreenText prompt, platform::ScreenText extra) {
    const common::ScreenMetrics& metrics = common::screenMetrics();
    common::clearBox(0, metrics.maxY - 3 * metrics.charHeight, metrics.maxX, metrics.maxY);
    platform::setColour(7);
    const int row = metrics.maxY - 2 * metrics.charHeight;
    common::drawGlyphText("Stufe", metrics.charWidth, row, 7, state.glyphs);
    common::drawGlyphNumber(state.stage, 2, 0, numberColumn, row, 7, state.glyphs);
    common::drawGlyphText(prompt, 50 * metrics.charWidth, row, 7, state.glyphs);
    if (!extra.empty()) common::drawGlyphText(extra, 9 * metrics.charWidth, row, 7, state.glyphs);
    platform::setColour(1);
    state.stageAnswer = common::readKeyFrom("jn");
}

void refuseNextStage(GeneratorState& state, int numberColumn, platform::ScreenText reason) {
    const common::ScreenMetrics& metrics = common::screenMetrics();
    common::clearBox(0, metrics.maxY - 3 * metrics.charHeight, metrics.maxX, metrics.maxY);
    platform::setColour(7);
    const int row = metrics.maxY - 2 * metrics.charHeight;
    common::drawGlyphText("Stufe", metrics.charWidth, row, 7, state.glyphs);
    common::drawGlyphNumber(state.stage, 2, 0, numberColumn, row, 7, state.glyphs);
    common::drawGlyphText(" Ende (n)", 50 * metrics.charWidth, row, 7, state.glyphs);
    common::drawGlyphText(reason, metrics.charWidth, row + metrics.charHeight, 7, state.glyphs);
    platform::setColour(1);
    state.stageAnswer = common::readKeyFrom("n");
}

}  // namespace generator
