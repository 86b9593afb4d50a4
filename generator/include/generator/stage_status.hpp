// The status line and the question that end every picture stage.
#pragma once

#include <string_view>

#include "generator/generator_state.hpp"
#include "platform/screen_text.hpp"

namespace generator {

// Wipes the bottom of the screen, shows "Stufe", the stage number at
// numberColumn, the prompt at column 50 (in characters) and the optional
// extra text at column 9 (in characters), then reads j or n into
// state.stageAnswer. numberColumn is a pixel column.
// Texts are code page 437.
void drawStageStatus(GeneratorState& state, int numberColumn, platform::ScreenText prompt,
                     platform::ScreenText extra = {});

// Instead of the next stage: the status line of the current stage with the
// reason (code page 437) in the bottom row and " Ende (n)" as the prompt;
// only n is read, into state.stageAnswer. The picture stays as it is.
void refuseNextStage(GeneratorState& state, int numberColumn, platform::ScreenText reason);

}  // namespace generator
