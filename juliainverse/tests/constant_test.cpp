// The constant dialogue over the parameter overview, the overview itself
// with its cardioid, and the gallery data on the console.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "julia_session.hpp"
#include "juliainverse/gallery_data.hpp"
#include "juliainverse/julia_state.hpp"
#include "juliainverse/parameter_overview.hpp"
#include "platform/console.hpp"
#include "platform/pointer.hpp"
#include "platform/run.hpp"
#include "quadratic/gallery_constants.hpp"

namespace juliainverse_test {
namespace {

// The vertical and horizontal arm pixels of a cross at (x, y), without the
// centre.
long crossArms(const Session& s, int x, int y, int value) {
    long count = 0;
    for (int d = 1; d <= 3; ++d)
        for (const auto& [dx, dy] : {std::pair{d, 0}, {-d, 0}, {0, d}, {0, -d}})
            count += s.pixel(x + dx, y + dy) == value ? 1 : 0;
    return count;
}

TEST(Overview, CardioidFromMinusAQuarterThroughThreeQuarters) {
    const quadratic::Complex start = juliainverse::cardioidPoint(0);
    const quadratic::Complex half = juliainverse::cardioidPoint(540);
    EXPECT_NEAR(start.re, -0.25, 1e-15);
    EXPECT_NEAR(start.im, 0, 1e-15);
    EXPECT_NEAR(half.re, 0.75, 1e-15);
    EXPECT_NEAR(half.im, 0, 1e-15);

    const Session s = runJulia("z");
    ASSERT_TRUE(s.exhausted);
    for (int i = 0; i < juliainverse::kCardioidPoints; i += 45) {
        const quadratic::Complex p = juliainverse::cardioidPoint(i);
        EXPECT_EQ(s.pixel(kOverviewWindow.column(p.re), kOverviewWindow.row(p.im)), 7) << i;
    }
    // The circle of radius 2 about 0, the line x = -1, the disc of radius
    // 1/4 about 1 (its pixel radius is (x1s - x0s) div 4).
    const int x0s = kOverviewWindow.column(0);
    const int x1s = kOverviewWindow.column(1);
    EXPECT_GT(countNear(s, kOverviewWindow.column(std::sqrt(3.0)), kOverviewWindow.row(1), 2, 7), 0);
    EXPECT_EQ(s.pixel(2 * x0s - x1s, 0), 7);
    EXPECT_EQ(s.pixel(2 * x0s - x1s, 479), 7);
    EXPECT_GT(countNear(s, kOverviewWindow.column(1.0), kOverviewWindow.row(0.25), 1, 7), 0);
    EXPECT_EQ(s.countPixels(-1), s.countPixels(7));
    const Session back = runJulia("z ");
    EXPECT_FALSE(back.graphicsShown());
}

TEST(ConstantDialogue, GalleryNumbersSevenAndThirteenAreMarkedOnTheOverview) {
    struct Case {
        int nr;
        double re, im;
    };
    for (const Case c : {Case{7, 1.25, 0}, Case{13, 0, 0.5}}) {
        const Session s = runJulia("g" + std::to_string(c.nr) + "\r");
        ASSERT_TRUE(s.exhausted);
        const int x = kOverviewWindow.column(c.re);
        const int y = kOverviewWindow.row(c.im);
        EXPECT_EQ(crossArms(s, x, y, 7), 12) << c.nr;
        EXPECT_TRUE(showsTextAt(s, 3, 5 * 8, "Nummer nr:", 1)) << c.nr;
        EXPECT_TRUE(showsTextAt(s, 13, 5 * 8, std::to_string(c.nr).insert(0, c.nr < 10 ? " " : ""), 1)) << c.nr;
        EXPECT_TRUE(showsTextAt(s, 3, 8 * 8, "akzeptabel (j/n) ?", 1)) << c.nr;
        // n erases the cross (colour 15) and asks again.
        const Session again = runJulia("g" + std::to_string(c.nr) + "\rn");
        EXPECT_EQ(crossArms(again, x, y, 15), 12) << c.nr;
        EXPECT_TRUE(showsTextAt(again, 3, 5 * 8, "Nummer nr:", 1)) << c.nr;
    }
}

// The typed constant answered by a click on the pixel where the gallery
// marks constant 13 (0, 0.5): c lies within a pixel of it, and its cross
// stands where the gallery's does.
TEST(ConstantDialogue, AClickOnGalleryConstant13sCrossTypesItsC) {
    const int x = kOverviewWindow.column(0), y = kOverviewWindow.row(0.5);
    const Session s = runJulia("uk" + platform::scriptClick(x, y));
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.clicksAnswered, 1);
    EXPECT_TRUE(showsTextAt(s, 3, 8 * 8, "akzeptabel (j/n) ?", 1));
    EXPECT_EQ(crossArms(s, x, y, 7), 12);
    const platform::PointerWindow overview = *s.device->pointer.window;
    const double re = std::stod(platform::clickedCoordinate(overview, x, y, platform::PointAxis::x));
    const double im = std::stod(platform::clickedCoordinate(overview, x, y, platform::PointAxis::y));
    EXPECT_LE(std::abs(re - 0), (overview.xmax - overview.xmin) / 639);
    EXPECT_LE(std::abs(im - 0.5), (overview.ymax - overview.ymin) / 479);
    EXPECT_TRUE(showsTextAt(s, 10, 5 * 8, platform::formatFixed(re, 8, 6), 1));
    EXPECT_TRUE(showsTextAt(s, 10, 6 * 8, platform::formatFixed(im, 8, 6), 1));
}

// The window title names the overview wherever it is drawn: under the typed
// constant of the tree, and on its own (z).
TEST(ConstantDialogue, TheTitleNamesTheOverviewUnderTheTypedConstant) {
    const Session tree = runJulia("uk0\r0\rj1\r");
    ASSERT_TRUE(tree.exhausted);
    EXPECT_EQ(tree.titles, (std::vector<std::string>{"Parameterebene", "Urbildbaum, Stufe 1"}));
    EXPECT_EQ(runJulia("z").titles, (std::vector<std::string>{"Parameterebene"}));
}

TEST(ConstantDialogue, GalleryNumberOutsideTheGalleryIsAskedAgain) {
    const Session prompt = runJulia("g");
    const Session typing = runJulia("g1");
    EXPECT_EQ(typing.device->lineEdit.text, "1");
    EXPECT_EQ(typing.device->frame.pixels, prompt.device->frame.pixels);  // not in the picture
    for (const char* wrong : {"0\r", "17\r", "sieben\r"}) {
        const Session s = runJulia(std::string("g") + wrong);
        EXPECT_TRUE(showsTextAt(s, 1, kLastRow, "bitte eine Zahl von 1 bis 16", 7)) << wrong;
        EXPECT_FALSE(showsTextAt(s, 3, 8 * 8, "akzeptabel (j/n) ?", 1)) << wrong;
    }
    const Session accepted = runJulia("g17\r7\r");
    EXPECT_EQ(crossArms(accepted, kOverviewWindow.column(1.25), kOverviewWindow.row(0), 7), 12);
    EXPECT_FALSE(showsTextAt(accepted, 1, kLastRow, "bitte", 7));  // the note is gone
    // ... and the overview under it is whole again (the line x = -1 reaches
    // the last row): the same picture as without the refusal.
    EXPECT_EQ(accepted.device->frame.pixels, runJulia("g7\r").device->frame.pixels);
}

TEST(GalleryData, NumberThirteenAndItsRepellingFixedPointAsOrbitStart) {
    juliainverse::JuliaState state;
    for (int nr = 1; nr <= juliainverse::kGallerySize; ++nr)
        state.galleryConstants[static_cast<std::size_t>(nr)] = quadratic::galleryConstant(nr);
    const Session s = fractal_testing::runWithDevice([&] { juliainverse::showGalleryData(state); }, "13\rn");
    EXPECT_FALSE(s.exhausted);
    EXPECT_EQ(s.textRow(2), " Daten der Juliamenge nr. 13");
    EXPECT_EQ(s.textRow(4), "c = ( 0.00000, 0.50000)");
    EXPECT_EQ(s.textRow(6), "Fixpunkte:");
    EXPECT_EQ(s.textRow(7), "z1 = ( 1.13601, 0.39308); |f'(z1)| = 2.40");
    EXPECT_EQ(s.textRow(8), "z2 = (-0.13601,-0.39308); |f'(z2)| = 0.83; attraktiv");
    EXPECT_EQ(s.textRow(10), "Orbit mit Periode 2:");
    EXPECT_EQ(s.textRow(11), "z3 = (-0.22487, 0.90868); |f²'(z3)| = |f²'(z4)| =4.47");
    EXPECT_EQ(s.textRow(12), "z4 = (-0.77513,-0.90868)");
    EXPECT_EQ(s.textRow(14), " Ausgabe weiterer Daten (j/n)?");
    EXPECT_NEAR(state.orbitStart.re, 1.13601, 1e-5);
    EXPECT_NEAR(state.orbitStart.im, 0.39308, 1e-5);

    // j asks for the next number with the last one as the default; 0 and 17
    // are asked again.
    const Session next =
        fractal_testing::runWithDevice([&] { juliainverse::showGalleryData(state); }, "13\rj0\r17\r7\rn");
    EXPECT_EQ(next.textRow(2), " Daten der Juliamenge nr.  7");
    EXPECT_EQ(next.textRow(4), "c = ( 1.25000, 0.00000)");
    const Session fromMenu = runJulia("d\r");  // nr = 1 on entry
    EXPECT_EQ(fromMenu.textRow(4), "c = (-0.31000, 0.04000)");
    EXPECT_TRUE(runJulia("d\rn").textContains(" Auswahlmenu:"));
}

}  // namespace
}  // namespace juliainverse_test
