// The picture browser of menu letter s: the list and its keys, the viewer,
// the outline of the next detail, the place view, and the refusals of
// missing or broken files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "gallery_fixture.hpp"

namespace escapetime_test {
namespace {

const common::WorldWindow kInside = storedWindow(-1.0, 0.0, 0.25, 1.0);

// Three entries: the overview (all colour 2), a detail inside it (colour
// 3) and, again, the whole window (colour 6); the overview "apfel" (colour 5).
void writeThreeEntries(const TemporaryDirectory& directory) {
    writeGallery(directory, {entry(0, kApfelWindow), entry(1, kInside), entry(2, kApfelWindow, 'f')});
    writeBytes(directory / "apf0dat", uniformPicture(2));
    writeBytes(directory / "apf1dat", uniformPicture(3));
    writeBytes(directory / "apf2dat", uniformPicture(6));
    writeBytes(directory / "apfeldat", uniformPicture(5));
    writeWindow(directory, "apfelpar", kApfelWindow);
}

TEST(GalleryBrowser, ListKeysStopAtBothEnds) {
    TemporaryDirectory directory;
    writeThreeEntries(directory);
    struct Case {
        const char* keys;
        int shown;
    };
    for (const Case& c : {Case{"s", 0}, Case{"sz", 0}, Case{"sw", 1}, Case{"swww", 2}, Case{"swwwz", 1},
                          Case{"sn"
                               "7\r"
                               "-1\r"
                               "2\r",
                               2}}) {
        const Session s = runEscapeTimeIn(directory, c.keys);
        ASSERT_TRUE(s.exhausted) << c.keys;
        EXPECT_EQ(s.textRow(2), " Die Datei apar enthält derzeit 3 Einträge (von 0 bis2).") << c.keys;
        EXPECT_TRUE(s.textContains(" Ausgabe von Apfeldetail nr. " + std::to_string(c.shown))) << c.keys;
        EXPECT_TRUE(s.textContains(" Datei apf" + std::to_string(c.shown) + "dat")) << c.keys;
    }
    const Session listed = runEscapeTimeIn(directory, "sw");
    EXPECT_TRUE(listed.textContains(" links  = -1.0000000"));
    EXPECT_TRUE(listed.textContains(" oben   =  1.0000000"));
    EXPECT_TRUE(listed.textContains(" Fluchtradius = 2.00"));
    EXPECT_TRUE(listed.textContains(" numit = 20"));
    EXPECT_TRUE(listed.textContains(" ende ............ e"));
    // e leaves the list for the menu.
    EXPECT_EQ(runEscapeTimeIn(directory, "se").textRow(2), " Auswahlmenu:");
}

// An index that ends in part of an entry says so once, when the list is
// first shown; the next store drops the part.
TEST(GalleryBrowser, AnIndexCutShortSaysSoOnce) {
    TemporaryDirectory directory;
    writeThreeEntries(directory);
    std::vector<std::uint8_t> index(3 * escapetime::kGalleryEntrySize + 100);
    for (int k = 0; k < 3; ++k)
        escapetime::encodeGalleryEntry(entry(k, k == 1 ? kInside : kApfelWindow, k == 2 ? 'f' : 'e'),
                                       index.data() + k * escapetime::kGalleryEntrySize);
    writeBytes(directory / "apar", index);
    const std::string note =
        " Die Datei apar ist unvollständig: der letzte Eintrag ist abgeschnitten und wird\n beim nächsten Speichern "
        "entfernt.";
    const Session first = runEscapeTimeIn(directory, "s");
    EXPECT_EQ(first.textRow(2), " Die Datei apar enthält derzeit 3 Einträge (von 0 bis2).");
    EXPECT_NE(first.screenText().find(note), std::string::npos) << first.screenText();
    EXPECT_TRUE(first.textContains(" Ausgabe von Apfeldetail nr. 0"));
    const Session next = runEscapeTimeIn(directory, "sw");
    EXPECT_TRUE(next.textContains(" Ausgabe von Apfeldetail nr. 1"));
    EXPECT_FALSE(next.textContains("unvollständig")) << next.screenText();

    writeBytes(directory / "apar", std::vector<std::uint8_t>(100, 0));
    const Session empty = runEscapeTimeIn(directory, "s");
    EXPECT_TRUE(empty.textContains(" Die Datei apar enthält noch keine Einträge: es ist kein Bild gespeichert."));
    EXPECT_NE(empty.screenText().find(note), std::string::npos) << empty.screenText();
}

TEST(GalleryBrowser, ViewerOutlinesTheNextDetailOnTheRightPicture) {
    TemporaryDirectory directory;
    writeThreeEntries(directory);
    const Session first = runEscapeTimeIn(directory, "ss");  // entry 0, waiting for a key
    ASSERT_TRUE(first.graphicsShown());
    EXPECT_EQ(first.countPixels(2), 640L * 480);

    // w: entry 1 lies inside entry 0's window, so it is outlined on entry 0's picture.
    const Session inside = runEscapeTimeIn(directory, "ss w");
    const int left = screenX(kApfelWindow, -1.0), right = screenX(kApfelWindow, 0.0);
    const int top = screenY(kApfelWindow, 1.0), bottom = screenY(kApfelWindow, 0.25);
    for (int x = left; x <= right; x += 7) {
        EXPECT_EQ(inside.pixel(x, top), 4) << x;
        EXPECT_EQ(inside.pixel(x, bottom), 4) << x;
    }
    for (int y = top; y <= bottom; y += 7) {
        EXPECT_EQ(inside.pixel(left, y), 4) << y;
        EXPECT_EQ(inside.pixel(right, y), 4) << y;
    }
    EXPECT_EQ(inside.pixel(left + 5, top + 5), 2);
    EXPECT_EQ(inside.countPixels(4), 2L * (right - left + 1) + 2L * (bottom - top - 1));
    EXPECT_TRUE(showsPictureText(inside, "Ausschnitt für das folgende Bild Nr. 1", 8, kPromptRow, 7));

    // The next key shows entry 1; w again: entry 2 is not inside entry 1's
    // window, so the overview "apfel" comes first and the outline is its frame.
    const Session next = runEscapeTimeIn(directory, "ss w ");
    EXPECT_EQ(next.countPixels(3), 640L * 480);
    const Session outside = runEscapeTimeIn(directory, "ss w  w");
    EXPECT_EQ(outside.pixel(320, 200), 5);
    EXPECT_EQ(outside.pixel(0, 200), 4);
    EXPECT_EQ(outside.pixel(639, 200), 4);
    EXPECT_EQ(outside.pixel(320, 0), 4);

    // Entry 2 has colour type f: the viewer shows it on black.
    const Session coloured = runEscapeTimeIn(directory, "ss w  w ");
    EXPECT_EQ(coloured.countPixels(6), 640L * 480);
    EXPECT_EQ(coloured.device->graphics.background, 0);
}

// Viewer key d: a detail of the shown picture (in its window, not
// mirrored), only its rectangle cleared and computed; key j: the filled
// Julia set of a typed c.
TEST(GalleryBrowser, ViewerDrawsADetailAndAJuliaSet) {
    TemporaryDirectory directory;
    writeThreeEntries(directory);
    // Left -0.5, top 0.5, right 0.5, bottom -0.5; r = 2, numits = 20.
    const Session detail = runEscapeTimeIn(directory, "ss d-0.5\r0.5\rj0.5\r-0.5\rjj2\r20\r");
    ASSERT_TRUE(detail.exhausted);
    EXPECT_TRUE(showsPictureText(detail, "weiter...Taste", 520, kPromptRow, 7));
    const int left = screenX(kApfelWindow, -0.5), right = screenX(kApfelWindow, 0.5);
    const int top = screenY(kApfelWindow, 0.5), bottom = screenY(kApfelWindow, -0.5);
    long inside = 0;
    for (int i = left + 1; i < right; i += 3) {
        for (int j = top + 1; j < bottom; j += 3) {
            const Count c = escapeCount(2, 20, 0, 0, worldX(kApfelWindow, i), worldY(kApfelWindow, j));
            if (detail.pixel(i, j) == 7) continue;  // a line of the scale
            ASSERT_EQ(detail.pixel(i, j), c.escaped ? 0 : 1) << i << ", " << j;
            inside += c.escaped ? 0 : 1;
        }
    }
    EXPECT_GT(inside, 500);
    // Outside the rectangle the stored picture (colour 2) stays.
    EXPECT_EQ(detail.pixel(left - 20, top - 20), 2);
    EXPECT_EQ(detail.pixel(right + 20, bottom + 20), 2);

    const Session julia = runEscapeTimeIn(directory, "ss j0.12\r0.74\rj ");
    ASSERT_TRUE(julia.exhausted);
    const int x = screenX(kJuliaWindow, 0.1), y = screenY(kJuliaWindow, 0.05);
    ASSERT_FALSE(escapeCount(2, 20, worldX(kJuliaWindow, x), worldY(kJuliaWindow, y), 0.12, 0.74).escaped);
    EXPECT_EQ(julia.pixel(x, y), 1);
    EXPECT_TRUE(showsPictureText(julia, "grid (j/n)?", 8, kPromptRow, 7));
}

TEST(GalleryBrowser, ViewerNumberEntryAsksAgainWithAReason) {
    TemporaryDirectory directory;
    writeThreeEntries(directory);
    for (const char* typed : {"x\r", "3\r", "-1\r"}) {
        const Session s = runEscapeTimeIn(directory, std::string("ss n") + typed);
        EXPECT_TRUE(s.device->lineEdit.active) << typed;
        EXPECT_TRUE(showsPictureText(s, "Bild Nummer n = ", 24, kPromptRow, 7)) << typed;
        EXPECT_TRUE(showsPictureText(s, "Bild Nummer von 0 bis 2, bitte.", 8, kNoteRow, 7)) << typed;
    }
    const Session chosen = runEscapeTimeIn(directory, "ss nx\r1\r");
    EXPECT_TRUE(showsPictureText(chosen, "Ausschnitt für das folgende Bild Nr. 1", 8, kPromptRow, 7));
}

TEST(GalleryBrowser, PlaceShowsTheDetailOnTheOverview) {
    TemporaryDirectory directory;
    writeThreeEntries(directory);
    const Session place = runEscapeTimeIn(directory, "swp");
    ASSERT_TRUE(place.graphicsShown());
    const int top = screenY(kApfelWindow, 1.0), bottom = screenY(kApfelWindow, 0.25);
    const int left = screenX(kApfelWindow, -1.0), right = screenX(kApfelWindow, 0.0);
    EXPECT_EQ(place.pixel(8, top), 4);
    EXPECT_EQ(place.pixel(631, bottom), 4);
    EXPECT_EQ(place.pixel(7, top), 2);
    EXPECT_EQ(place.pixel(left, 8), 4);
    EXPECT_EQ(place.pixel(right, 471), 4);
    EXPECT_EQ(place.pixel(right, 472), 2);
    // The next key shows entry 1 in the viewer.
    EXPECT_EQ(runEscapeTimeIn(directory, "swp ").countPixels(3), 640L * 480);
}

TEST(GalleryBrowser, MissingOrEmptyIndexSaysSoAndReturnsToTheMenu) {
    TemporaryDirectory directory;
    const Session missing = runEscapeTimeIn(directory, "s");
    EXPECT_TRUE(missing.textContains("Die Datei apar fehlt")) << missing.screenText();
    EXPECT_FALSE(missing.graphicsShown());
    EXPECT_EQ(runEscapeTimeIn(directory, "s ").textRow(2), " Auswahlmenu:");
    writeBytes(directory / "apar", {});
    EXPECT_TRUE(runEscapeTimeIn(directory, "s").textContains("Die Datei apar enthält noch keine Einträge"));
    EXPECT_EQ(runEscapeTimeIn(directory, "s ").textRow(2), " Auswahlmenu:");
    // An index that is a pipe is not read (nor waited for): the reason, and
    // back to the menu.
    std::filesystem::remove(directory / "apar");
    ASSERT_EQ(::mkfifo((directory / "apar").c_str(), 0666), 0);
    const Session pipe = runEscapeTimeIn(directory, "s");
    EXPECT_TRUE(pipe.textContains(" Ein-/Ausgabefehler beim Öffnen der Datei \"apar\": Keine gewöhnliche Datei"))
        << pipe.screenText();
    EXPECT_EQ(runEscapeTimeIn(directory, "s ").textRow(2), " Auswahlmenu:");
}

TEST(GalleryBrowser, EntryNamesStayInTheCurrentDirectory) {
    TemporaryDirectory directory;
    escapetime::GalleryEntry outside = entry(0, kApfelWindow);
    outside.name = "../apf0";
    writeGallery(directory, {outside});
    writeBytes(directory / "apf0dat", uniformPicture(2));
    const Session s = runEscapeTimeIn(directory, "ss");
    EXPECT_TRUE(showsPictureText(s, "Eintrag 0 von apar nennt keinen gültigen Dateinamen.", 8, kNoteRow, 7));
    EXPECT_EQ(s.countPixels(2), 0);
}

// A refusal naming a long file name stays inside the screen: the name is
// shortened in the middle, so the reason after it can be read.
TEST(GalleryBrowser, RefusalsOfLongNamesFitTheRow) {
    TemporaryDirectory directory;
    escapetime::GalleryEntry longName = entry(0, kApfelWindow);
    longName.name = std::string(255, 'x');
    writeGallery(directory, {longName});
    const Session s = runEscapeTimeIn(directory, "ss");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(pictureText(s, 8, kNoteRow, 79, 7), "xxxxxxxxxxxxxx...xxxxdat: Dateiname zu lang.");
}

TEST(GalleryBrowser, BrokenPictureFilesAreRefusedAndKept) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> tooHigh = uniformPicture(2);
    tooHigh[2 * 1000] = 16;
    const Case cases[] = {
        {"short", std::vector<std::uint8_t>(1000, 1), "Die Datei apf0dat hat 1000 statt 614400 Bytes."},
        {"too high", tooHigh, "Die Datei apf0dat enthält Werte über 15."},
        {"missing", {}, "Die Datei apf0dat fehlt."},
        {"a FIFO", {}, "apf0dat: Keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)."},
    };
    for (const Case& c : cases) {
        TemporaryDirectory directory;
        writeGallery(directory, {entry(0, kApfelWindow)});
        if (!c.bytes.empty()) writeBytes(directory / "apf0dat", c.bytes);
        if (std::string_view(c.what) == "a FIFO") {
            ASSERT_EQ(::mkfifo((directory / "apf0dat").c_str(), 0666), 0);
        }
        const Session s = runEscapeTimeIn(directory, "ss");
        ASSERT_TRUE(s.exhausted) << c.what;
        EXPECT_TRUE(showsPictureText(s, c.reason, 8, kNoteRow, 7)) << c.what;
        EXPECT_EQ(s.countPixels(-1, 0, 0, 639, 462), 0) << c.what;
        if (!c.bytes.empty()) {
            EXPECT_TRUE(s.fileBytes("apf0dat") == c.bytes) << c.what;
        }
        // The viewer goes on: its menu after the key, the text console after m.
        const Session after = runEscapeTimeIn(directory, "ss m");
        EXPECT_EQ(after.textRow(2), " Auswahlmenu:") << c.what;
    }
}

}  // namespace
}  // namespace escapetime_test
