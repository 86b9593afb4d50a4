/*
 * Reads one point from the console as two real fields, x before y.
 */
#include "generator/console_dialogue.hpp"

#include "common/console_dialogue.hpp"
#include "platform/console.hpp"

namespace generator {

void readCoordinatePair(platform::ScreenText name, int i, NodeRecord& point) {
    auto readCoordinate = [&](platform::ScreenText index, double& value) {
        platform::writeText(" ");
        platform::writeText(name);
        platform::writeText("[");
        platform::writeInt(i);
        platform::writeText(index);
        // Every value passes, so range checks are left to later code. For name "intv" and i = 2
        // the prompts read "intv[2,1] = " and "intv[2,2] = ".
        common::readRealFieldAtCursor(4, 2, value, [](double) { return true; });
        platform::lineEnd();
    };
    readCoordinate(",1] = ", point.x);
    readCoordinate(",2] = ", point.y);
}

}  // namespace generator
