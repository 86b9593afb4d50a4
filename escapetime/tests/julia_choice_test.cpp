// Choosing c: kiss points and typed constants on the overview, the gallery
// of sixteen constants with its marks and choice, and what happens when no
// overview has been stored yet.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "escapetime/julia_choice.hpp"
#include "gallery_fixture.hpp"
#include "quadratic/gallery_constants.hpp"

namespace escapetime_test {
namespace {

// Whether a cross of arm 3 at the pixel shows one of the two colours.
bool blinkCrossAt(const Session& s, int x, int y, int a, int b) {
    for (const auto& [dx, dy] : {std::pair{-3, 0}, std::pair{3, 0}, std::pair{0, -3}, std::pair{0, 3}}) {
        const int value = s.pixel(x + dx, y + dy);
        if (value != a && value != b) return false;
    }
    return true;
}

// Whether the pixel is covered by the cross or the label of a gallery constant.
bool nearAGalleryMark(int i, int j) {
    for (const auto& c : quadratic::galleryConstants()) {
        if (std::abs(i - screenX(kApfelWindow, c.re)) <= 10 && std::abs(j - screenY(kApfelWindow, c.im)) <= 20)
            return true;
    }
    return false;
}

TEST(JuliaChoice, KissPointsWhereTheBulbsTouchTheCardioid) {
    struct Case {
        int l, k;
        double re, im;
        const char *reText, *imText;
    };
    const Case cases[] = {
        {1, 2, 0.75, 0.0, "0.750000", "0.000000"},
        {0, 1, -0.25, 0.0, "-0.250000", "0.000000"},
        {1, 3, 0.125, -0.649519, "0.125000", "-0.649519"},
    };
    for (const Case& c : cases) {
        const quadratic::Complex point = escapetime::kissPoint(c.l, c.k);
        EXPECT_NEAR(point.re, c.re, 1e-6) << c.l << "/" << c.k;
        EXPECT_NEAR(point.im, c.im, 1e-6) << c.l << "/" << c.k;

        const Session s = runEscapeTime("m\r20\rk" + std::to_string(c.l) + "\r" + std::to_string(c.k) + "\r");
        ASSERT_TRUE(s.exhausted);
        EXPECT_TRUE(showsPictureText(s, "c[1] =", 8, kPromptRow, 7)) << c.l << "/" << c.k;
        EXPECT_TRUE(showsPictureText(s, c.reText, 64, kPromptRow, 7)) << c.l << "/" << c.k;
        EXPECT_TRUE(showsPictureText(s, c.imText, 208, kPromptRow, 7)) << c.l << "/" << c.k;
        EXPECT_TRUE(showsPictureText(s, "akzeptabel? (j/n)", 480, kPromptRow, 7)) << c.l << "/" << c.k;
        EXPECT_TRUE(blinkCrossAt(s, screenX(kApfelWindow, c.re), screenY(kApfelWindow, c.im), 7, 14))
            << c.l << "/" << c.k;
    }
}

// On the overview: g draws the grid and asks again; a kiss point or a typed
// c answered n is crossed out in white and asked for again.
TEST(JuliaChoice, GridAndRejectedConstants) {
    const Session grid = runEscapeTime("m\r20\rg");
    ASSERT_TRUE(grid.exhausted);
    EXPECT_EQ(grid.pixel(screenX(kApfelWindow, 0.5), screenY(kApfelWindow, 0.55)), 3);
    EXPECT_EQ(grid.pixel(screenX(kApfelWindow, -0.95), screenY(kApfelWindow, 0.6)), 3);
    EXPECT_TRUE(showsPictureText(grid, "grid, kuss, weiter (g/k/w)?", 8, kPromptRow, 7));

    const Session kiss = runEscapeTime("m\r20\rk1\r2\rn");
    ASSERT_TRUE(kiss.exhausted);
    EXPECT_TRUE(blinkCrossAt(kiss, screenX(kApfelWindow, 0.75), screenY(kApfelWindow, 0), 15, 15));
    EXPECT_TRUE(showsPictureText(kiss, "phi=2pil/k: l = ", 8, kPromptRow, 7));

    const Session typed = runEscapeTime("m\r20\rw0.5\r0.5\rn");
    ASSERT_TRUE(typed.exhausted);
    EXPECT_TRUE(blinkCrossAt(typed, screenX(kApfelWindow, 0.5), screenY(kApfelWindow, 0.5), 15, 15));
    EXPECT_TRUE(showsPictureText(typed, "c[1] =", 8, kPromptRow, 7));
    EXPECT_FALSE(showsPictureText(typed, "akzeptabel? (j/n)", 480, kPromptRow, 7));
}

TEST(JuliaChoice, KissPointEntriesAskAgainWithAReason) {
    const std::string kiss = "m\r20\rk";
    const Session zero = runEscapeTime(kiss + "1\r0\r");
    EXPECT_TRUE(zero.device->lineEdit.active);
    EXPECT_TRUE(showsPictureText(zero, "k = 0 geht nicht: durch k wird geteilt.", 8, kNoteRow, 7));
    const Session word = runEscapeTime(kiss + "x\r");
    EXPECT_TRUE(word.device->lineEdit.active);
    EXPECT_TRUE(showsPictureText(word, "l: eine ganze Zahl von -32768 bis 32767, bitte.", 8, kNoteRow, 7));
    const Session accepted = runEscapeTime(kiss + "x\r1\r0\rx\r2\r");
    EXPECT_TRUE(showsPictureText(accepted, "0.750000", 64, kPromptRow, 7));
    EXPECT_EQ(accepted.countPixels(-1, 0, kNoteRow, 639, 479), 0);
}

TEST(JuliaChoice, NoStoredOverviewDrawsThePresetOverviewAndSaysSo) {
    struct Case {
        const char* keys;
        int noteRow;
    };
    const char* note = "Die Datei apfelpar fehlt. Übersicht neu berechnet.";
    for (const Case& c :
         {Case{"m\r20\r", kNoteRow}, Case{"j\r20\r", kNoteRow}, Case{"gjn", kNoteRow}, Case{"o", 479 - 32}}) {
        TemporaryDirectory directory;
        const Session s = runEscapeTimeIn(directory, c.keys);
        ASSERT_TRUE(s.exhausted) << c.keys;
        ASSERT_TRUE(s.graphicsShown()) << c.keys;
        EXPECT_TRUE(showsPictureText(s, note, 8, c.noteRow, 7)) << c.keys;
        // The start Apfelmännchen with the current r (2) and numits (20; 100 for g and o).
        const int numits = c.keys[0] == 'm' || c.keys[0] == 'j' ? 20 : 100;
        // Sampled between the lines of the grid that the zero orbit draws.
        for (double x = -0.95; x < 2.0; x += 0.1) {
            for (double y = 0.05; y < 1.0; y += 0.1) {
                const int i = screenX(kApfelWindow, x), j = screenY(kApfelWindow, y);
                if (nearAGalleryMark(i, j) || nearAGalleryMark(i, 480 - j)) continue;
                const Count count = escapeCount(2, numits, 0, 0, worldX(kApfelWindow, i), worldY(kApfelWindow, j));
                EXPECT_EQ(s.pixel(i, j), count.escaped ? 0 : 1) << c.keys << " " << i << ", " << j;
                EXPECT_EQ(s.pixel(i, 480 - j), count.escaped ? 0 : 1) << c.keys << " " << i << ", " << 480 - j;
            }
        }
        EXPECT_TRUE(std::filesystem::is_empty(directory.path())) << c.keys;
    }
    // A reason too long for the row gives way to the note that the overview
    // was computed afresh, which is shown whole inside the screen.
    {
        TemporaryDirectory directory;
        ASSERT_EQ(::mkfifo((directory / "apfelpar").c_str(), 0666), 0);
        const Session s = runEscapeTimeIn(directory, "m\r20\r");
        EXPECT_EQ(pictureText(s, 8, kNoteRow, 79, 7),
                  "apfelpar: Keine gewöhnliche Datei (ein Gerät, eine... Übersicht neu berechnet.");
    }
    // A broken overview is refused by name and replaced in the same way.
    TemporaryDirectory directory;
    writeWindow(directory, "apfelpar", kApfelWindow);
    writeBytes(directory / "apfeldat", std::vector<std::uint8_t>(10, 0));
    const Session broken = runEscapeTimeIn(directory, "m\r20\r");
    EXPECT_TRUE(showsPictureText(broken, "Die Datei apfeldat hat 10 statt 614400 Bytes. Übersicht neu berechnet.", 8,
                                 kNoteRow, 7));
    EXPECT_EQ(broken.fileBytes("apfeldat").size(), 10u);
}

// The text console with the main menu, waiting for a letter.
bool backInTheMenu(const Session& s) { return s.exhausted && !s.graphicsShown() && s.textRow(2) == " Auswahlmenu:"; }

// The orbit loops after a filled Julia set. Letter m: o another orbit on
// the same picture, j the picture again, w (or no orbit) back to the menu.
// Letter g: " Neuer Orbit" j draws the set again, n (or no orbit) ends.
TEST(JuliaChoice, OrbitLoopsAfterTheFilledJuliaSet) {
    // c = 0.5; the report's key, no grid; the orbit of 0, all steps hidden,
    // no period points.
    const std::string set = "m\r20\rw0.5\r0\rj n";
    const std::string orbit = set + "j0\r0\rj0\r 11\ron";
    const Session picture = runEscapeTime("m\r20\rw0.5\r0\rj ");
    ASSERT_TRUE(picture.exhausted);
    const int x = screenX(kJuliaWindow, -0.3), y = screenY(kJuliaWindow, 0.1);
    ASSERT_FALSE(escapeCount(2, 20, worldX(kJuliaWindow, x), worldY(kJuliaWindow, y), 0.5, 0).escaped);
    ASSERT_EQ(picture.pixel(x, y), 1);
    EXPECT_TRUE(
        showsPictureText(runEscapeTime(orbit), " Neuer Orbit, Juliamenge, weiter (o/j/w)?", 312, kPromptRow, 7));
    EXPECT_TRUE(showsPictureText(runEscapeTime(orbit + "o"), "Ausgabe eines Orbits? (j/n) ?", 8 * 51, kPromptRow, 7));
    const Session cleared = runEscapeTime(orbit + "j");  // waiting for the report's key
    EXPECT_EQ(cleared.pixel(x, y), 0);
    const Session again = runEscapeTime(orbit + "j ");
    EXPECT_TRUE(again.device->frame.pixels == picture.device->frame.pixels);
    EXPECT_TRUE(backInTheMenu(runEscapeTime(orbit + "w")));
    EXPECT_TRUE(backInTheMenu(runEscapeTime(set + "n")));

    // Gallery constant 13 (no stored overview: it is computed).
    const std::string gallerySet = "gjn13\rj n";
    const std::string galleryOrbit = gallerySet + "j0\r0\rj0\r 11\ron";
    const int gx = screenX(kJuliaWindow, 0.1), gy = screenY(kJuliaWindow, 0.1);
    EXPECT_TRUE(showsPictureText(runEscapeTime(galleryOrbit), " Neuer Orbit (j/n) ?", 8 * 60, kPromptRow, 7));
    const Session galleryAgain = runEscapeTime(galleryOrbit + "j");
    EXPECT_TRUE(galleryAgain.exhausted);
    EXPECT_EQ(galleryAgain.pixel(gx, gy), 0);
    EXPECT_EQ(runEscapeTime(galleryOrbit + "j ").pixel(gx, gy), 1);
    EXPECT_TRUE(backInTheMenu(runEscapeTime(galleryOrbit + "n")));
    EXPECT_TRUE(backInTheMenu(runEscapeTime(gallerySet + "n")));
}

// The gallery's overview is stored with the window it was drawn in, also
// a window of its own (key f), not with the preset the explorer leaves
// behind: apfelpar holds that window, and the constants are marked in it,
// on the new picture as on the one retrieved later.
TEST(JuliaChoice, GalleryOverviewKeepsTheWindowItWasDrawnIn) {
    const common::WorldWindow drawn{-1, 1, -0.5, 1};
    TemporaryDirectory directory;
    // r = 2, numits = 10, stored; window (-1, 1) to (1, -0.5) by its corners,
    // r and numits kept; its key, then m.
    const Session stored = runEscapeTimeIn(directory, "gnn\r10\rjn f-1\r1\rj1\rjj2\r10\rj m");
    ASSERT_TRUE(stored.exhausted);
    EXPECT_TRUE(showsPictureText(stored, "Wahl von c nr.:", 8, kPromptRow, 7));
    const std::vector<std::uint8_t> window = stored.fileBytes("apfelpar");
    ASSERT_EQ(window.size(), 24u);
    EXPECT_EQ(common::getReal(window.data()), drawn.xmin);
    EXPECT_EQ(common::getReal(window.data() + 6), drawn.xmax);
    EXPECT_EQ(common::getReal(window.data() + 12), drawn.ymin);
    EXPECT_EQ(common::getReal(window.data() + 18), drawn.ymax);

    const Session retrieved = runEscapeTimeIn(directory, "gjn");
    ASSERT_TRUE(retrieved.exhausted);
    const auto& constants = quadratic::galleryConstants();
    // Constants inside the window whose marks no other label covers.
    for (int nr : {3, 4, 6, 13}) {
        const auto& c = constants[static_cast<std::size_t>(nr - 1)];
        const int x = screenX(drawn, c.re), y = screenY(drawn, c.im);
        const int xa = screenX(kApfelWindow, c.re), ya = screenY(kApfelWindow, c.im);
        for (const Session* s : {&stored, &retrieved}) {
            const char* which = s == &stored ? "stored" : "retrieved";
            EXPECT_TRUE(blinkCrossAt(*s, x, y, 3, 3)) << nr << " " << which;
            EXPECT_FALSE(blinkCrossAt(*s, xa, ya, 3, 3)) << nr << " " << which;
        }
    }
}

TEST(JuliaChoice, GalleryMarksTheConstantsAndAsksForANumber) {
    TemporaryDirectory directory;
    writeWindow(directory, "apfelpar", kApfelWindow);
    writeBytes(directory / "apfeldat", uniformPicture(0));
    const Session marks = runEscapeTimeIn(directory, "gjn");
    ASSERT_TRUE(marks.exhausted);
    EXPECT_TRUE(showsPictureText(marks, "Wahl von c nr.:", 8, kPromptRow, 7));
    EXPECT_EQ(marks.countPixels(-1, 0, kNoteRow, 639, 479), 0);
    const auto& constants = quadratic::galleryConstants();
    // Constants whose marks no other label covers.
    for (int nr : {2, 6, 7, 8, 10, 13, 16}) {
        const auto& c = constants[static_cast<std::size_t>(nr - 1)];
        const int x = screenX(kApfelWindow, c.re), y = screenY(kApfelWindow, c.im);
        EXPECT_EQ(marks.pixel(x + 3, y), 3) << nr;
        EXPECT_EQ(marks.pixel(x, y - 3), 3) << nr;
    }
    // 13 lies above the real axis, its label above its cross; 8 below, its label below.
    const auto& c13 = constants[12];
    EXPECT_TRUE(
        showsPictureText(marks, "13", screenX(kApfelWindow, c13.re) - 8, screenY(kApfelWindow, c13.im) - 12, 7));
    const auto& c8 = constants[7];
    EXPECT_TRUE(showsPictureText(marks, " 8", screenX(kApfelWindow, c8.re) - 8, screenY(kApfelWindow, c8.im) + 12, 7));

    // 17 and 0 are asked again without a message; 13 is shown with its blinking cross.
    const Session asked = runEscapeTimeIn(directory, "gjn17\r0\r");
    EXPECT_TRUE(asked.device->lineEdit.active);
    EXPECT_EQ(asked.countPixels(-1, 0, kNoteRow, 639, 479), 0);
    const Session chosen = runEscapeTimeIn(directory, "gjn17\r0\r13\r");
    EXPECT_TRUE(showsPictureText(chosen, "13", 144, kPromptRow, 7));
    EXPECT_TRUE(showsPictureText(chosen, "akzeptabel? (j/n)", 480, kPromptRow, 7));
    EXPECT_TRUE(blinkCrossAt(chosen, screenX(kApfelWindow, c13.re), screenY(kApfelWindow, c13.im), 14, 4));
    // j: the filled Julia set of c13 after the report's key; its centre stays.
    const Session julia = runEscapeTimeIn(directory, "gjn13\rj ");
    const int x = screenX(kJuliaWindow, 0.1), y = screenY(kJuliaWindow, 0.1);
    ASSERT_FALSE(escapeCount(2, 100, worldX(kJuliaWindow, x), worldY(kJuliaWindow, y), c13.re, c13.im).escaped);
    EXPECT_EQ(julia.pixel(x, y), 1);
    EXPECT_TRUE(showsPictureText(julia, "grid (j/n)?", 8, kPromptRow, 7));
}

}  // namespace
}  // namespace escapetime_test
