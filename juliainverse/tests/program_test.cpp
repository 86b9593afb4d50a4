// Whole runs through the menu: its letters, the escape parameters, the end
// of the program, the filled Julia picture with orbits, the zero orbit and
// the overview.
#include <gtest/gtest.h>

#include <string>

#include "julia_session.hpp"

namespace juliainverse_test {
namespace {

TEST(Menu, ListsTheEightLettersAndEndsAfterOneMoreKey) {
    const Session menu = runJulia("");
    EXPECT_EQ(menu.screenText().substr(0, menu.screenText().find_last_not_of('\n') + 1),
              "\n"
              " Auswahlmenu:\n"
              " Zykloide .................. z\n"
              " Galeriemenge .............. g\n"
              " Konstanteneingabe ......... k\n"
              " Fixpunkturbilder .......... u\n"
              " Iteration ................. i\n"
              " zero-Orbit ................ o\n"
              " Galeriedaten .............. d\n"
              " Programm-Ende: ............ e");
    const Session waiting = runJulia("xe");
    EXPECT_TRUE(waiting.exhausted);
    EXPECT_FALSE(waiting.graphicsShown());
    const Session ended = runJulia("e ");
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);
}

TEST(Menu, UAsksForGalleryOrTypedConstant) {
    const Session asked = runJulia("u");
    EXPECT_TRUE(asked.textContains(" für Galeriemengen oder Konstanteneingabe (g/k)?"));
    EXPECT_FALSE(asked.graphicsShown());
    // g: the gallery number; k: the two coordinates.
    const Session gallery = runJulia("ug");
    EXPECT_TRUE(gallery.graphicsShown());
    EXPECT_TRUE(showsTextAt(gallery, 3, 5 * 8, "Nummer nr:", 1));
    const Session typed = runJulia("uk");
    EXPECT_TRUE(showsTextAt(typed, 3, 5 * 8, "c[1] = ", 1));
}

TEST(Menu, KAsksRadiusAndEscapeTimeOnTheConsoleFirst) {
    const Session asked = runJulia("k");
    EXPECT_FALSE(asked.graphicsShown());
    EXPECT_TRUE(asked.textContains(" Fluchtradius r = 2.0"));
    const Session changed = runJulia("k3\r50\rn\r\rj");  // r = 3, n = 50; no, then both kept: yes
    EXPECT_TRUE(changed.graphicsShown());
    EXPECT_TRUE(showsTextAt(changed, 3, 5 * 8, "c[1] = ", 1));
    // The picture's status line shows them.
    const Session picture = runJulia("k3\r50\rj0\r0\rj");
    EXPECT_TRUE(showsTextAt(picture, 33, kTopRow, "Fluchtradius r =", 7));
    EXPECT_TRUE(showsTextAt(picture, 51, kTopRow, "3.0", 7));
    EXPECT_TRUE(showsTextAt(picture, 54, kTopRow, ", Fluchzeit n =", 7));
    EXPECT_TRUE(showsTextAt(picture, 70, kTopRow, "  50", 7));
    // r typed with a decimal comma; c on the picture too.
    const Session comma = runJulia("k3,5\r50\rj0,25\r0\rj");
    EXPECT_TRUE(showsTextAt(comma, 51, kTopRow, "3.5", 7));
    // g keeps the previous values.
    const Session kept = runJulia(
        "k3\r50\rj0\r0\rjnn"
        "g1\rj");
    EXPECT_TRUE(showsTextAt(kept, 51, kTopRow, "3.0", 7));
    EXPECT_TRUE(showsTextAt(kept, 70, kTopRow, "  50", 7));
}

// Menu k with r and n kept, c = 0, no grid, an orbit from (start, 0) as a
// whole.
std::string orbitOfZeroMap(std::string_view start) { return "k\r\rj0\r0\rjnj" + std::string(start) + "\r0\rjo"; }

TEST(JuliaPicture, FilledSetAndTheTwoEndsOfAnOrbit) {
    const Session set = runJulia("k\r\rj0\r0\rj");  // at the grid question
    ASSERT_TRUE(set.exhausted);
    // c = 0: the filled Julia set is the unit disc, in blue.
    EXPECT_EQ(set.pixel(kJuliaWindow.column(0.5), kJuliaWindow.row(0.5)), 1);
    EXPECT_EQ(set.pixel(kJuliaWindow.column(1.2), kJuliaWindow.row(0.3)), 0);
    EXPECT_TRUE(showsTextAt(set, 1, kPromptRow, "grid (j/n) ?", 7));

    // From 1.5 the orbit leaves the circle of radius 2 on the screen, from
    // 2.0 it leaves the screen (which wins).
    const Session circle = runJulia(orbitOfZeroMap("1.5"));
    EXPECT_TRUE(showsTextAt(circle, 1, kPromptRow, "n=1; Fluchtkreisüberschreitung", 7));
    const Session edge = runJulia(orbitOfZeroMap("2"));
    EXPECT_TRUE(showsTextAt(edge, 1, kPromptRow, "n=1; Randüberschreitung", 7));
    // The orbit start is drawn as accepted.
    EXPECT_TRUE(showsTextAt(edge, 10, 12 * 8, "z=(2.00;0.00)", 9));
    // After the message a key, then " Neuer Orbit (j/n) ?"; n ends the picture.
    const Session back = runJulia(orbitOfZeroMap("2") + " n");
    EXPECT_FALSE(back.graphicsShown());
    EXPECT_TRUE(back.textContains(" Auswahlmenu:"));
}

TEST(ZeroOrbit, OverTheParameterOverview) {
    // c = 0.5: the orbit of 0 settles on the attracting fixed point.
    const Session s = runJulia("o0.5\r0\rjo");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(showsTextAt(s, 30, kPromptRow, "Ausgabe der approximativen Perioden-Punkte (j/n) ?", 7));
    // The cardioid of the overview under it (its point at t = pi/2).
    EXPECT_EQ(s.pixel(kOverviewWindow.column(-0.25), kOverviewWindow.row(-0.5)), 7);
}

}  // namespace
}  // namespace juliainverse_test
