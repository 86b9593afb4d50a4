// The built-in collages at stage 2 from the full unit square against
// reviewed reference pictures (references/*.png): they catch a changed
// coefficient of any map, which the probed pixels of the other tests let
// through.
#include <gtest/gtest.h>

#include <string>

#include "maps_session.hpp"
#include "testing/reference_picture.hpp"

namespace collage_maps_test {
namespace {

using fractal_testing::matchesReferencePicture;
using fractal_testing::numberedPictureName;
using fractal_testing::twoDigits;
using PictureCase = fractal_testing::NumberedPicture;

class BuiltinCollagePicture : public testing::TestWithParam<PictureCase> {};

// "Gras" keeps its angle and rotation centre at their start values (Enter).
TEST_P(BuiltinCollagePicture, StageTwoFromTheFullUnitSquare) {
    const int g = GetParam().number;
    const Session s = runCollage(std::to_string(g) + "\r" + (g == 4 ? "\r\r\r" : "") + "i2\r j");
    ASSERT_TRUE(s.exhausted);
    ASSERT_TRUE(s.graphicsShown());
    ASSERT_TRUE(showsPictureText(s, "2", 56, 471, 7));  // stage 2
    EXPECT_TRUE(matchesReferencePicture(s, "collage/tests/references/collage-" + twoDigits(g) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Builtin, BuiltinCollagePicture,
                         testing::Values(PictureCase{1, "Farn"}, PictureCase{2, "Blatt"}, PictureCase{3, "Drache"},
                                         PictureCase{4, "Gras"}),
                         numberedPictureName);

}  // namespace
}  // namespace collage_maps_test
