// Whole pictures against reviewed reference pictures (references/*.png):
// every catalogue generator at stage 2 in two colour classes, and the
// middle-thirds Cantor set at stage 3. They catch what the probed pixels of
// the other tests let through: one node of a generator, a row of gaps one
// pixel off.
#include <gtest/gtest.h>

#include <string>

#include "generator_fixture.hpp"
#include "testing/reference_picture.hpp"

namespace generator_tests {
namespace {

using fractal_testing::matchesReferencePicture;
using fractal_testing::twoDigits;
using GeneratorCase = fractal_testing::NumberedPicture;

class GeneratorPicture : public testing::TestWithParam<GeneratorCase> {};

// The Peano curve first asks for the detailed pattern (answered n).
TEST_P(GeneratorPicture, StageTwoInTwoColourClasses) {
    const int k = GetParam().number;
    const std::string keys = k == 14 ? "a14\rn2\rnj" : catalogueKeys(k, 2) + "j";
    const auto s = runGenerator(keys);
    ASSERT_TRUE(s.exhausted);
    ASSERT_TRUE(s.graphicsShown());
    EXPECT_TRUE(matchesReferencePicture(s, "generator/tests/references/generator-" + twoDigits(k) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GeneratorPicture,
                         testing::Values(GeneratorCase{1, "KochKurve"}, GeneratorCase{2, "KochQuadrat"},
                                         GeneratorCase{3, "KochPlatte"}, GeneratorCase{4, "KochHerd"},
                                         GeneratorCase{5, "KochGeschirr"}, GeneratorCase{6, "KochTemperatur"},
                                         GeneratorCase{7, "KochLoeffel"}, GeneratorCase{8, "Blumendraht"},
                                         GeneratorCase{9, "Fresie"}, GeneratorCase{10, "Diamant"},
                                         GeneratorCase{11, "HalbQuadrat"}, GeneratorCase{12, "Krabbe"},
                                         GeneratorCase{13, "HeighwayHarterDrache"}, GeneratorCase{14, "PeanoKurve"},
                                         GeneratorCase{15, "KochInsel"}, GeneratorCase{16, "KurzeFraktaleKurve"}),
                         fractal_testing::numberedPictureName);

// Rows 200 (the set) and 100 (all gaps), and one row of gaps per stage.
TEST(CantorPicture, MiddleThirdsAtStageThree) {
    const auto s = runGenerator("c\r\r\r\r\rjjj");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(matchesReferencePicture(s, "generator/tests/references/cantor-stage-3.png"));
}

}  // namespace
}  // namespace generator_tests
