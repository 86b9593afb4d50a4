/*
 * Draws indices and percentages from the caller's generator; an n of 0 uses no draw.
 */
#include "key_fuzz/profile.hpp"

namespace key_fuzz {

std::size_t below(Random& random, std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); }

bool chance(Random& random, int percent) { return below(random, 100) < static_cast<std::size_t>(percent); }

}  // namespace key_fuzz
