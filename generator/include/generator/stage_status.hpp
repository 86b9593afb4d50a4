// The status line and the question that end every picture stage.
#pragma once

#include <cstdint>
#include <string>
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
// reason (code page 437; ended with "..." where it is longer than the row)
// in the bottom row and " Ende (n)" as the prompt;
// only n is read, into state.stageAnswer. The picture stays as it is.
void refuseNextStage(GeneratorState& state, int numberColumn, platform::ScreenText reason);

// How far the running stage is: `done` of the `total` records of its old
// file (the copy into the old file is the last tenth). Cheap enough for
// every record: only every 1024th is passed on. stageProgressDone at the end.
void reportStageProgress(const GeneratorState& state, std::int64_t done, std::int64_t total);
void stageProgressDone(const GeneratorState& state);

}  // namespace generator
