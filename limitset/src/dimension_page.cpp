#include "limitset/dimension_page.hpp"

#include <limits>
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

    std::vector<double> factors;
    for (const auto& map : systemMaps(state.systemNumber, state.paramT, state.paramPhi)) {
        factors.push_back(affine::contractionFactor(map.A));
    }
    // A system with a map that does not contract (Ziergarten stretches by 1
    // in one direction) has no solution; the value is then shown as NaN.
    const double dimension =
        affine::similarityDimension(factors, state.eps).value_or(std::numeric_limits<double>::quiet_NaN());

    platform::lineEnd();
    platform::writeText(" Wenn diese Bedingungen erfüllt sind, ergibt sich für den Attraktor A"_cp);
    platform::lineEnd();
    platform::writeText(" dieser Collage die Dimension dim(A) = "_cp);
    platform::writeReal(dimension, 4, 2);
    platform::lineEnd();
    state.lastKey = platform::readKey();
}

}  // namespace limitset
