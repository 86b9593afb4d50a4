/*
 * Sets up the starting state, with catalogue generator 1 and its window, and multiplies counts
 * without overflow.
 */
#include "generator/generator_state.hpp"

#include <limits>

#include "generator/catalogue.hpp"
#include "generator/generator_window.hpp"

namespace generator {

void startGeneratorState(GeneratorState& state) {
    state = GeneratorState{};
    loadCatalogueGenerator(state, 1);
    setGeneratorWindow(state, 1);
}

std::int64_t saturatingProduct(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (a <= 0 || b <= 0) return 0;
    // Compares by division because a * b could already overflow.
    if (a > kMax / b) return kMax;
    return a * b;
}

}  // namespace generator
