// Keys of limitset and collage, which share the stage dialogue: from the
// start to the first stage on the screen.
#pragma once

#include <string>

namespace fractal_testing {

// Built-in system or collage g, "i" for the iteration, initial set am, and a
// key at "Taste".
inline std::string firstStage(int g, int am) { return std::to_string(g) + "\ri" + std::to_string(am) + "\r "; }

}  // namespace fractal_testing
