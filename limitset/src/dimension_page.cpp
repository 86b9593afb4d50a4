/*
 * Shows the dimension page of the chosen system. The contraction factors of its maps, built from
 * the number, t and phi in the state, go to a solver with tolerance eps; an empty result selects a
 * sentence in place of the number. The key read last goes back to the program loop through
 * lastKey.
 */
#include "limitset/dimension_page.hpp"

#include <optional>
#include <vector>

#include "affine/dimension.hpp"
#include "limitset/catalogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace limitset {

using namespace platform::literals;

void runDimensionPage(LimitSetState& state) {
    platform::clearText();
    platform::lineEnd();
    platform::writeText(" Die Berechnung der Dimension ist nur dann mathematisch begründet,"_cp);
    platform::lineEnd();
    platform::writeText(" wenn das Fraktal A die Vereinigung von endlich vielen Bildern von A"_cp);
    platform::lineEnd();
    platform::writeText(" unter Ähnlichkeitstransformationen mit Ähnlichkeitsfaktoren s[i]<1 ist,"_cp);
    platform::lineEnd();
    platform::writeText(" und wenn die offene-Mengen-Bedingung erfüllt ist."_cp);
    platform::lineEnd();

    // Built afresh from all maps, because currentMap in the state holds just one of them.
    std::vector<double> factors;
    for (const auto& map : systemMaps(state.systemNumber, state.paramT, state.paramPhi)) {
        factors.push_back(affine::contractionFactor(map.A));
    }
    // A system with a map that does not contract (Ziergarten keeps lengths
    // in one direction) has no solution; the page says so instead of a number.
    const std::optional<double> dimension = affine::similarityDimension(factors, state.eps);

    platform::lineEnd();
    platform::writeText(" Wenn diese Bedingungen erfüllt sind, ergibt sich für den Attraktor A"_cp);
    platform::lineEnd();
    if (dimension) {
        platform::writeText(" dieser Collage die Dimension dim(A) = "_cp);
        // For Koch-Kurve four maps scale by 1/3, so log 4 / log 3 = 1.2619 appears as 1.26.
        platform::writeReal(*dimension, 4, 2);
    } else {
        platform::writeText(" dieser Collage keine Dimension (ein Verkürzungsfaktor ist nicht < 1)."_cp);
    }
    platform::lineEnd();
    state.lastKey = platform::readKey();
}

}  // namespace limitset
