// Whole runs through "Fixpunkturbilder": the preimage tree of a fixed point
// through "oldjulia" and "newjulia".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/real48.hpp"
#include "julia_session.hpp"
#include "juliainverse/preimage_tree.hpp"
#include "testing/progress_checks.hpp"

namespace juliainverse_test {
namespace {

using quadratic::Complex;

// Menu u, typed constant c = 0, fixed point k; stage 1 follows at once and
// every further j is one more stage.
std::string treeOfZero(int k, int stages) {
    // Needs stages of at least 1, since stages - 1 is cast to an unsigned length. For k = 2 and
    // three stages the keys end in "j2\rjj": the number starts stage 1 and the two letters add
    // stages 2 and 3.
    return "uk0\r0\rj" + std::to_string(k) + "\r" + std::string(static_cast<std::size_t>(stages - 1), 'j');
}

// The tree files hold Real48 values, so the expected root is rounded the same way; an unrounded
// double would differ in its last bits and fail the exact comparison.
Complex storedBranch0(const Complex& z) {
    const Complex w = juliainverse::preimageBranch0(z, {0, 0});
    return {common::roundToReal48(w.re), common::roundToReal48(w.im)};
}

// With c = 0 both preimages of 0 are 0 again, so the records double at each stage while the
// picture keeps a single lit pixel.
TEST(PreimageTree, FromTheFixedPointZeroStaysAtZero) {
    const Session s = runJulia(treeOfZero(2, 3));
    ASSERT_TRUE(s.exhausted);
    for (const char* file : {juliainverse::kOldTreeFile, juliainverse::kNewTreeFile}) {
        const auto points = complexRecords(s, file);
        EXPECT_EQ(points.size(), 16u) << file;  // 2^(3+1) points at stage 3
        for (const Complex& p : points) EXPECT_EQ(p, (Complex{0, 0})) << file;
    }
    EXPECT_EQ(s.pixel(kJuliaWindow.column(0), kJuliaWindow.row(0)), 1);
    EXPECT_EQ(s.countPixels(1), 1);
    EXPECT_TRUE(showsTextAt(s, 33, kTopRow, "Fixpunkt z2", 7));
    EXPECT_TRUE(showsTextAt(s, 1, kLastRow, "Stufe:   3", 7));
    // The 14 characters start 15 columns of 8 pixels left of x = 639, at x = 519.
    EXPECT_TRUE(showsPictureText(s, "weiter (j/n) ?", 639 - 15 * 8, kLastRow, 7));
}

TEST(PreimageTree, FromTheFixedPointOneLiesOnTheUnitCircle) {
    const Session first = runJulia(treeOfZero(1, 1));
    // Stage 1 has 2^(1+1) = 4 records in parent order: the roots of 1 first, then those of -1.
    EXPECT_EQ(complexRecords(first, juliainverse::kNewTreeFile),
              (std::vector<Complex>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}));

    // The files hold just the last stage, so its parents have to come from a second run that stops
    // one stage earlier: 2^6 = 64 points against 2^7 = 128.
    const Session before = runJulia(treeOfZero(1, 5));
    const Session s = runJulia(treeOfZero(1, 6));
    const auto previous = complexRecords(before, juliainverse::kOldTreeFile);
    const auto points = complexRecords(s, juliainverse::kOldTreeFile);
    ASSERT_EQ(previous.size(), 64u);
    ASSERT_EQ(points.size(), 128u);
    EXPECT_EQ(complexRecords(s, juliainverse::kNewTreeFile), points);
    // Point m of the stage before gives records 2m (branch 0) and 2m + 1
    // (branch 1, its negative).
    for (std::size_t m = 0; m < previous.size(); ++m) {
        EXPECT_EQ(points[2 * m], storedBranch0(previous[m])) << m;
        EXPECT_EQ(points[2 * m + 1], (Complex{-points[2 * m].re, -points[2 * m].im})) << m;
        // A square root keeps modulus 1, so only the Real48 rounding can move a point off the
        // circle.
        EXPECT_NEAR(std::hypot(points[2 * m].re, points[2 * m].im), 1.0, 1e-10) << m;
    }
    // Every point of every stage stays on the screen, all on the unit circle.
    long onCircle = 0;
    for (int y = 24; y < kPromptRow; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (s.pixel(x, y) != 1) continue;
            const double re = -2.4 + 4.8 * x / 639;
            const double im = 1.8 - 3.6 * y / 479;
            // One pixel spans about 0.0075 both ways, a diagonal of 0.0106, so 0.012 allows for a
            // point shifted by less than a pixel in each direction.
            EXPECT_NEAR(std::hypot(re, im), 1.0, 0.012) << x << "," << y;
            ++onCircle;
        }
    }
    // The checks above run for lit pixels alone, so a blank picture would pass without this count.
    EXPECT_GT(onCircle, 100);
}

TEST(PreimageTree, FixedPointNumberOutsideOneToFourOrNotANumberIsAskedAgain) {
    // The two runs differ by the final "5" alone, which is what lets their pictures be compared;
    // without a return the field is still open.
    const Session prompt = runJulia("uk0\r0\rj");
    const Session typing = runJulia("uk0\r0\rj5");
    ASSERT_TRUE(typing.exhausted);
    EXPECT_TRUE(typing.device->lineEdit.active);
    EXPECT_EQ(typing.device->lineEdit.text, "5");
    EXPECT_EQ(typing.device->frame.pixels, prompt.device->frame.pixels);  // the typed text is not in the picture

    // 5 and 0 lie just outside the range on either side, and "zwei" is no number at all.
    for (const char* wrong : {"5\r", "0\r", "zwei\r"}) {
        const Session refused = runJulia(std::string("uk0\r0\rj") + wrong);
        EXPECT_TRUE(showsTextAt(refused, 1, kPromptRow, "Fixpunkt Nummer k =", 7)) << wrong;
        EXPECT_TRUE(showsTextAt(refused, 1, kLastRow, "bitte eine Zahl von 1 bis 4", 7)) << wrong;
        // A refused number must not start the tree, so no file may exist yet.
        EXPECT_FALSE(refused.fileExists(juliainverse::kOldTreeFile)) << wrong;
    }
    // Two refusals in a row still leave the question open; the 2 then runs stage 1 alone, hence
    // four records.
    const Session accepted = runJulia("uk0\r0\rj5\rzwei\r2\r");
    EXPECT_EQ(complexRecords(accepted, juliainverse::kOldTreeFile).size(), 4u);
    EXPECT_TRUE(showsTextAt(accepted, 33, kTopRow, "Fixpunkt z2", 7));
}

TEST(PreimageTree, EveryStageReportsItsProgress) {
    const Session s = runJulia(treeOfZero(1, 3));
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(fractal_testing::progressInOrder(s.progress, {"Stufe 1", "Stufe 2", "Stufe 3"}));
}

}  // namespace
}  // namespace juliainverse_test
