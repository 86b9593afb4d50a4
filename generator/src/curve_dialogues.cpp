/*
 * Fills the generator in the shared state, either from the catalogue or from typed nodes. Both
 * ways end in the question for colours and division point, which needs the number of drawn
 * segments as its base and therefore comes last.
 */
#include "generator/curve_dialogues.hpp"

#include "common/console_dialogue.hpp"
#include "generator/catalogue.hpp"
#include "generator/console_dialogue.hpp"
#include "generator/division_point.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace generator {

void chooseGenerator(GeneratorState& state) {
    for (std::string_view line : kCatalogueLines) common::writeLine(platform::toCp437(line));
    platform::lineEnd();
    platform::writeText(" Nummer des Generators: k = ");
    common::readIntFieldAtCursor(1, state.generatorNumber,
                                 [](std::int16_t k) { return k >= 1 && k <= kCatalogueSize; });
    const int k = state.generatorNumber;
    // Assigned on every choice, so picking another number switches the alternation off again.
    state.dragonMode = (k == kDragon);
    loadCatalogueGenerator(state, k);
    platform::writeText("; ");
    platform::writeInt(state.segmentCount);
    common::writeLine(" Teilintervalle");
    if (k == kPeano) {
        platform::lineEnd();
        state.detailedPattern = common::answeredYes(" Soll die Musterung detailliert sein (j/n)?");
    }
    askColoursAndDivisionPoint(state, state.segmentCount);
}

void constructGenerator(GeneratorState& state) {
    state.divisionParameter = 0;
    // A separate count of typed segments keeps the extra segment of an open end from being added
    // again in each round.
    std::int16_t m = state.segmentCount;
    for (;;) {
        common::writeLine(" Der Anfangspunkt ist der Ursprung (0,0).");
        state.openEnd = !common::answeredYes(" Endpunkt (1,0) (j/n) ?");
        platform::writeText(" Anzahl der Teilstrecken: n = ");
        const int largest = state.openEnd ? kMaxGeneratorSegments - 1 : kMaxGeneratorSegments;
        common::readIntFieldAtCursor(1, m, [largest](std::int16_t value) { return value >= 1 && value <= largest; });
        platform::lineEnd();
        platform::lineEnd();
        common::writeLine(" Relativ-Koordinaten der Knickpunkte:");
        // With an open end and m = 3, segmentCount becomes 4 and node 4 ends the connecting
        // segment.
        state.segmentCount = static_cast<std::int16_t>(state.openEnd ? m + 1 : m);
        for (int i = 1; i <= m; ++i) readCoordinatePair("coeff", i, state.generatorNodes[static_cast<std::size_t>(i)]);
        platform::lineEnd();
        if (common::answeredYes(" akzeptabel (j/n)?")) break;
    }
    state.generatorNodes[0] = NodeRecord{0, 0};
    // Fixes the end at (1, 0), replacing the last typed point unless the end is open.
    state.generatorNodes[static_cast<std::size_t>(state.segmentCount)] = NodeRecord{1, 0};
    // The base is m because the connecting segment is not drawn.
    askColoursAndDivisionPoint(state, m);
}

}  // namespace generator
