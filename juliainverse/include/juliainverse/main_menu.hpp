// The text menu of the program and the escape-parameter dialogue behind
// its letter k.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "juliainverse/julia_state.hpp"
#include "platform/screen_text.hpp"

namespace juliainverse {

extern const std::array<platform::ScreenText, 8> kJuliaMenuLines;

// The menu; reads keys until d, e, g, i, k, o, u or z (kept as menuLetter).
// After k the escape parameters are asked; after u the question g/k turns
// the letter into u (typed constant) or v (gallery constant).
void showJuliaMenu(JuliaState& state);

// " Fluchtradius r = " and " Fluchtzeit n = " as fields until the answer j.
void enterEscapeParameters(double& escapeRadius, std::int16_t& escapeTime);

}  // namespace juliainverse
