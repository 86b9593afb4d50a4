/*
 * Writes the chosen form's screen from top to bottom and ends it in an input field, whose value
 * goes back to the caller through h. The application form puts a blank line after its heading, so
 * its field stands on row 5 and that of the other forms on row 4.
 */
#include "affine/map_choice.hpp"

#include "common/console_dialogue.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace affine {

using namespace platform::literals;

void chooseMap(MapChoiceForm form, double sc, int count, int collageNumber, std::int16_t& h) {
    platform::clearText();
    platform::lineEnd();
    if (form == MapChoiceForm::application) {
        platform::writeText(" Verkürzungsfaktor der Collage mit der Nummer "_cp);
        platform::writeInt(collageNumber);
        platform::writeText(" : sc ≤ "_cp);
        platform::writeReal(sc, 4, 2);
        platform::lineEnd();
        platform::lineEnd();
    } else {
        platform::writeText(" Verkürzungsfaktor der Collage: sc ≤ "_cp);
        platform::writeReal(sc, 4, 2);
        platform::lineEnd();
    }
    platform::writeText(form == MapChoiceForm::output ? " Anzahl der Collage-Abbildungen h = "_cp
                                                      : " Anzahl der Collage-Abbildungen hg = "_cp);
    platform::writeInt(count);
    platform::lineEnd();
    platform::writeText(form == MapChoiceForm::application ? " Angewandt wird die Abbildung mit der Nummer h = "_cp
                                                           : " Ausgegeben wird die Abbildung mit der Nummer h = "_cp);
    // With count < 1 no number passes the check 1 <= v <= count, and a field asked until it passes
    // would never end.
    if (count >= 1) common::readIntFieldAtCursor(1, h, [count](std::int16_t v) { return v >= 1 && v <= count; });
    platform::lineEnd();
}

}  // namespace affine
