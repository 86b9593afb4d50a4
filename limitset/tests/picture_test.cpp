// Whole pictures against reviewed reference pictures (references/*.png):
// every system of the catalogue at stage 2 from the full large square, the
// ten initial sets, and the reference marks with their labels. They catch
// what the probed pixels of the other tests let through: a coefficient of
// one map, a shape drawn a little too small, a missing label.
#include <gtest/gtest.h>

#include <string>

#include "limitset_session.hpp"
#include "testing/reference_picture.hpp"

namespace limitset_test {
namespace {

using fractal_testing::matchesReferencePicture;
using fractal_testing::numberedPictureName;
using fractal_testing::twoDigits;
using PictureCase = fractal_testing::NumberedPicture;

class SystemPicture : public testing::TestWithParam<PictureCase> {};

// Systems 15 to 17 keep their parameter at its start value (Enter).
TEST_P(SystemPicture, StageTwoFromTheFullLargeSquare) {
    const int g = GetParam().number;
    const Session s = runLimitSet(std::to_string(g) + "\r" + (g >= 15 ? "\r" : "") + "i2\r j");
    ASSERT_TRUE(s.exhausted);
    ASSERT_TRUE(s.graphicsShown());
    EXPECT_TRUE(matchesReferencePicture(s, "limitset/tests/references/system-" + twoDigits(g) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SystemPicture,
                         testing::Values(PictureCase{1, "KochKurve"}, PictureCase{2, "KurzFraktal"},
                                         PictureCase{3, "SierpinskiGleichseitig"},
                                         PictureCase{4, "SierpinskiRechtwinklig"}, PictureCase{5, "CantorStaub"},
                                         PictureCase{6, "SierpinskiTeppich"}, PictureCase{7, "Kreuz"},
                                         PictureCase{8, "Ornament"}, PictureCase{9, "Antenne"},
                                         PictureCase{10, "Ziergarten"}, PictureCase{11, "Zweig"},
                                         PictureCase{12, "Baum"}, PictureCase{13, "Blatt"},
                                         PictureCase{14, "BarnsleyFan"}, PictureCase{15, "PentagonSchneeflocke"},
                                         PictureCase{16, "DreifachKontinent"}, PictureCase{17, "GrasImWind"}),
                         numberedPictureName);

class InitialSetPicture : public testing::TestWithParam<PictureCase> {};

// The initial set of the Koch curve's iteration as it waits at "Taste"; the
// random set with the density 1/2 offered first.
TEST_P(InitialSetPicture, AtTaste) {
    const int am = GetParam().number;
    const Session s = runLimitSet("1\ri" + std::to_string(am) + "\r" + (am == 7 ? "\r" : ""));
    ASSERT_TRUE(s.exhausted);
    ASSERT_TRUE(s.graphicsShown());
    EXPECT_TRUE(matchesReferencePicture(s, "limitset/tests/references/initial-set-" + twoDigits(am) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, InitialSetPicture,
                         testing::Values(PictureCase{1, "LargeSquareBoundary"}, PictureCase{2, "FullLargeSquare"},
                                         PictureCase{3, "EquilateralTriangle"}, PictureCase{4, "RightTriangle"},
                                         PictureCase{5, "FullDisc"}, PictureCase{6, "QuarterDisc"},
                                         PictureCase{7, "RandomSet"}, PictureCase{8, "SmallSquareBoundary"},
                                         PictureCase{9, "FullSmallSquare"}, PictureCase{10, "UnitInterval"}),
                         numberedPictureName);

// The axes, the point u = (0.5, 0.16) and their labels over stage 1 of the
// right-angled Sierpinski triangle from the unit interval.
TEST(ReferenceMarks, AxesPointAndLabels) {
    const Session s = runLimitSet(firstStage(4, 10) + "b");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(matchesReferencePicture(s, "limitset/tests/references/reference-marks.png"));
}

}  // namespace
}  // namespace limitset_test
