// The screens on which the user picks one map of a system: the contraction
// factor of the whole system, its number of maps, and a one-digit field for
// the map number h, asked until 1 <= h <= count.
#pragma once

#include <cstdint>

namespace affine {

enum class MapChoiceForm {
    output,       // collage: which map to show
    limitSet,     // limitset: the output form with the count labelled "hg"
    application,  // collage: which map of collage g to apply to a polygon
};

// Clears the console and writes the screen; h is the field's start value and
// the result. collageNumber is shown by the application form only. With
// count < 1 there is nothing to choose: the screen is written and h kept.
void chooseMap(MapChoiceForm form, double sc, int count, int collageNumber, std::int16_t& h);

}  // namespace affine
