// Storing details of the Apfelmännchen into the gallery: a fresh directory,
// appending, overwriting by number, and files that are never left half
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/fatal_error.hpp"
#include "common/record_file.hpp"
#include "escapetime_session.hpp"
#include "gallery_fixture.hpp"
#include "testing/small_disk.hpp"

namespace escapetime_test {
namespace {

// The start Apfelmännchen with numits 20, waiting at its status line.
const std::string kApfel = "a\r20\r\r";
const std::string kColourApfel = "a\r20\rj\r";

std::set<std::string> filesIn(const TemporaryDirectory& directory) {
    return fractal_testing::fileNamesIn(directory.path());
}

void expectEntry(const std::vector<std::uint8_t>& apar, int k, char colourType) {
    const std::uint8_t* record = apar.data() + 301 * k;
    const std::string name = "apf" + std::to_string(k);
    EXPECT_EQ(common::getText(record, 255), name);
    EXPECT_EQ(record[256], static_cast<std::uint8_t>(colourType));
    EXPECT_EQ(common::getReal(record + 257), -1.5);
    EXPECT_EQ(common::getReal(record + 263), 2.5);
    EXPECT_EQ(common::getReal(record + 269), -1.5);
    EXPECT_EQ(common::getReal(record + 275), 1.5);
    EXPECT_EQ(common::getReal(record + 281), 2.0);
    EXPECT_EQ(common::getInt16(record + 287), 20);
    for (int at = 289; at < 301; ++at) EXPECT_EQ(record[at], 0) << "start byte " << at;  // (0, 0)
}

TEST(PictureStore, FirstStoreCreatesTheIndexAndTheScreenAsPictureFile) {
    TemporaryDirectory directory;
    const Session offered = runEscapeTimeIn(directory, kApfel + " s");
    EXPECT_TRUE(showsPictureText(offered, "Speicherung unter Dateinummer 0 (j/n)?", 8, kPromptRow, 7));
    EXPECT_TRUE(filesIn(directory).empty());

    const Session shown = runEscapeTime(kApfel);  // the picture with its status line, as stored
    const Session stored = runEscapeTimeIn(directory, kApfel + " sj");
    ASSERT_TRUE(stored.exhausted);
    EXPECT_EQ(filesIn(directory), (std::set<std::string>{"apar", "apf0dat"}));
    const auto apar = stored.fileBytes("apar");
    ASSERT_EQ(apar.size(), 301u);
    expectEntry(apar, 0, 'e');
    EXPECT_TRUE(stored.fileBytes("apf0dat") == screenAsPictureFile(shown));
    // Back in the in-picture menu (now offering a), the picture untouched above it.
    EXPECT_TRUE(showsPictureText(stored, "Detail d,Apfel a", 24, kPromptRow, 7));
    EXPECT_EQ(stored.countPixels(-1, 0, 0, 639, 455), shown.countPixels(-1, 0, 0, 639, 455));
}

TEST(PictureStore, AppendsAndOverwritesByNumber) {
    TemporaryDirectory directory;
    runEscapeTimeIn(directory, kApfel + " sj");
    const Session second = runEscapeTimeIn(directory, kApfel + " sj");
    EXPECT_EQ(second.fileBytes("apar").size(), 602u);
    EXPECT_TRUE(second.fileExists("apf1dat"));

    // n: numbers above the count (2) and text that is no number are asked
    // again without a message; 0 overwrites the first entry.
    const Session asking = runEscapeTimeIn(directory, kColourApfel + " sn" + "x\r3\r");
    EXPECT_TRUE(asking.device->lineEdit.active);
    EXPECT_TRUE(showsPictureText(asking, "Eingabe der Dateinummer:", 8, kPromptRow, 7));
    EXPECT_EQ(asking.countPixels(-1, 0, kNoteRow, 639, 479), 0);

    const Session colours = runEscapeTime(kColourApfel);
    const Session overwritten = runEscapeTimeIn(directory, kColourApfel + " sn" + "x\r3\r0\rj");
    const auto apar = overwritten.fileBytes("apar");
    ASSERT_EQ(apar.size(), 602u);
    expectEntry(apar, 0, 'f');
    expectEntry(apar, 1, 'e');
    // The store writes its status line in colour 7 (the picture's own is white).
    const auto file = overwritten.fileBytes("apf0dat");
    const auto screen = screenAsPictureFile(colours);
    ASSERT_EQ(file.size(), screen.size());
    std::set<int> bandColours;
    for (std::size_t k = 0; k < file.size(); k += 2) {
        const int y = static_cast<int>(k / 2 % 480);
        if (y < 456) {
            ASSERT_EQ(file[k], screen[k]) << "pixel " << k / 2 / 480 << ", " << y;
        } else if (file[k] != 0) {
            bandColours.insert(file[k]);
        }
    }
    EXPECT_EQ(bandColours, std::set<int>{7});
    EXPECT_EQ(filesIn(directory), (std::set<std::string>{"apar", "apf0dat", "apf1dat"}));
}

// A store writes a new file beside the old one and renames it over it: a
// second link to the old file keeps the old bytes, the name has the new
// ones, and no temporary file is left.
TEST(PictureStore, StoresReplaceTheirFilesWhole) {
    TemporaryDirectory directory;
    writeGallery(directory, {entry(0, kApfelWindow, 'f')});
    const std::vector<std::uint8_t> oldPicture = uniformPicture(2);
    writeBytes(directory / "apf0dat", oldPicture);
    writeWindow(directory, "apfelpar", storedWindow(-2, 2, -1.5, 1.5));
    writeBytes(directory / "apfeldat", oldPicture);
    const std::vector<std::string> names{"apar", "apf0dat", "apfeldat", "apfelpar"};
    std::map<std::string, std::vector<std::uint8_t>> before;
    for (const std::string& name : names) {
        std::filesystem::create_hard_link(directory / name, directory / (name + ".old"));
        before[name] = runEscapeTimeIn(directory, "").fileBytes(name);
    }
    // Entry 0 stored again (as number 0), then the overview stored by g.
    const Session detail = runEscapeTimeIn(directory, kApfel + " sn0\rj");
    ASSERT_TRUE(detail.exhausted);
    const Session overview = runEscapeTimeIn(directory, "gnn\r20\rjn m");
    ASSERT_TRUE(overview.exhausted);
    for (const std::string& name : names) {
        EXPECT_TRUE(overview.fileBytes(name + ".old") == before[name]) << name;
        EXPECT_FALSE(overview.fileBytes(name) == before[name]) << name;
    }
    EXPECT_EQ(overview.fileBytes("apar").size(), 301u);
    EXPECT_EQ(overview.fileBytes("apf0dat").size(), escapetime::kPictureBytes);
    EXPECT_EQ(filesIn(directory), (std::set<std::string>{"apar", "apar.old", "apf0dat", "apf0dat.old", "apfeldat",
                                                         "apfeldat.old", "apfelpar", "apfelpar.old"}));
}

// A store that does not fit the disk says why in the bottom band (the
// report's words), and leaves the directory as it was: the index keeps its
// entries, and no picture file, complete or partial, is left behind. That
// holds too when the picture fits and the index after it does not (the
// picture and its entry are stored as one: a new picture never stands
// beside an entry that does not describe it). After a key the explorer goes
// on with its picture.
TEST(PictureStore, AStoreThatDoesNotFitLeavesTheDirectoryAsItWas) {
    struct Case {
        std::uint64_t disk;
        const char* failing;
    };
    const Case cases[] = {
        {400u << 10, "apf1dat"},  // room for the index, not for a picture file
        {151u * 4096u, "apar"},   // the old index's page and the new picture's 150 pages
    };
    const Session shown = runEscapeTime(kApfel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        fractal_testing::SmallDisk disk(c.disk);
        if (!disk.mounted()) GTEST_SKIP() << disk.failure();
        std::vector<std::uint8_t> apar(escapetime::kGalleryEntrySize);
        escapetime::encodeGalleryEntry(entry(0, kApfelWindow), apar.data());
        writeBytes(disk.path() / "apar", apar);
        fractal_testing::SessionOptions options;
        options.directory = disk.path();
        const Session s = fractal_testing::runSession(escapetime::runEscapeTimeProgram, kApfel + " sj", options);
        ASSERT_TRUE(s.exhausted);
        EXPECT_TRUE(showsPictureText(
            s,
            "Ein-/Ausgabefehler beim Schreiben der Datei \"" + std::string(c.failing) + "\": Kein Platz auf dem Gerät",
            8, kNoteRow, 7));
        EXPECT_TRUE(s.fileBytes("apar") == apar);
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(disk.path())) names.insert(file.path().filename());
        EXPECT_EQ(names, std::set<std::string>{"apar"});

        const Session after = fractal_testing::runSession(escapetime::runEscapeTimeProgram, kApfel + " sj ", options);
        ASSERT_TRUE(after.exhausted);
        EXPECT_TRUE(showsPictureText(after, "Detail d,Apfel a", 24, kPromptRow, 7));
        EXPECT_EQ(after.countPixels(-1, 0, 0, 639, 455), shown.countPixels(-1, 0, 0, 639, 455));
    }
}

// The overview and its window are stored as one: when the window cannot be
// stored (here a directory in its place), the picture is not either, and
// the program goes on without saying it stored anything.
TEST(PictureStore, TheOverviewIsStoredWithItsWindowOrNotAtAll) {
    TemporaryDirectory directory;
    std::filesystem::create_directory(directory / "apfelpar");
    const Session s = runEscapeTimeIn(directory, "gnn\r20\rjn m");
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(showsPictureText(s, "Ein-/Ausgabefehler beim Schreiben der Datei \"apfelpar\": Ist ein Verzeichnis", 8,
                                 kNoteRow, 7));
    EXPECT_EQ(filesIn(directory), (std::set<std::string>{"apfelpar"}));
    const Session after = runEscapeTimeIn(directory, "gnn\r20\rjn m ");
    EXPECT_TRUE(showsPictureText(after, "Wahl von c nr.:", 8, kPromptRow, 7));
    EXPECT_FALSE(showsPictureText(after, "Bild abgespeichert unter \"apfel\"", 8, 8, 7));
}

// A picture file that no intact entry of "apar" names (the index missing,
// cut short or naming other files) is replaced only when the user says so;
// n goes back to the number.
TEST(PictureStore, APictureFileNoEntryNamesIsReplacedOnlyWhenAsked) {
    const std::vector<std::uint8_t> earlier = uniformPicture(3);
    const std::string question = "apf0dat gibt es schon, kein Eintrag in apar nennt es. Ersetzen (j/n)?";
    std::vector<std::uint8_t> cutShort(escapetime::kGalleryEntrySize - 1, 0);
    const std::vector<std::pair<const char*, const std::vector<std::uint8_t>*>> indexes = {
        {"no index", nullptr}, {"an index cut short", &cutShort}};
    for (const auto& [what, index] : indexes) {
        TemporaryDirectory directory;
        writeBytes(directory / "apf0dat", earlier);
        if (index) writeBytes(directory / "apar", *index);
        const Session asked = runEscapeTimeIn(directory, kApfel + " sj");
        ASSERT_TRUE(asked.exhausted) << what;
        EXPECT_TRUE(showsPictureText(asked, question, 8, kPromptRow, 7)) << what;
        const Session back = runEscapeTimeIn(directory, kApfel + " sjn");
        EXPECT_TRUE(showsPictureText(back, "Eingabe der Dateinummer:", 8, kPromptRow, 7)) << what;
        EXPECT_TRUE(back.fileBytes("apf0dat") == earlier) << what;
        const Session replaced = runEscapeTimeIn(directory, kApfel + " sjj");
        ASSERT_TRUE(replaced.exhausted) << what;
        EXPECT_FALSE(replaced.fileBytes("apf0dat") == earlier) << what;
        EXPECT_EQ(replaced.fileBytes("apar").size(), 301u) << what;
    }
    // An entry that names the file: replaced by number without a question.
    TemporaryDirectory named;
    writeGallery(named, {entry(0, kApfelWindow)});
    writeBytes(named / "apf0dat", earlier);
    const Session s = runEscapeTimeIn(named, kApfel + " sn0\rj");
    EXPECT_FALSE(showsPictureText(s, question, 8, kPromptRow, 7));
    EXPECT_FALSE(s.fileBytes("apf0dat") == earlier);
}

// A new window (key f) is taken only as the entry's stored reals can hold
// it: a lower right corner beyond the stored format, or one so close to the
// upper left that the stored sides coincide, is refused with its reason and
// asked again; the window then taken is stored as typed.
TEST(PictureStore, AWindowTheEntryCannotHoldIsRefusedWhereItIsEntered) {
    struct Case {
        std::string corners;  // lo[1], lo[2], accepted, then ru[1]
        std::string reason;
    };
    const Case cases[] = {
        {"1e38\r1e38\rj-1e38\r", "Zu groß: ru[2] passt nicht in das 6-Byte-Zahlenformat"},
        {"1\r0.5\rj1.0000000000004\r", "Breite 0: ru[1] muss von lo[1] verschieden sein"},
        {"0\r1e10\rj0.001\r", "Höhe 0: ru[1] liegt zu nahe bei lo[1]"},
    };
    for (const Case& k : cases) {
        const Session s = runEscapeTime(kApfel + " f" + k.corners);
        ASSERT_TRUE(s.exhausted) << k.corners;
        EXPECT_TRUE(s.device->lineEdit.active) << k.corners;
        EXPECT_TRUE(showsPictureText(s, k.reason, 8, kNoteRow, 7)) << k.corners;
    }
    TemporaryDirectory directory;
    const Session stored = runEscapeTimeIn(directory, kApfel + " f1e38\r1e38\rj-1e38\r1.5e38\rjj2\r20\rj sj");
    ASSERT_TRUE(stored.exhausted);
    EXPECT_TRUE(showsPictureText(stored, "Detail d,Apfel a", 24, kPromptRow, 7));
    const auto apar = stored.fileBytes("apar");
    ASSERT_EQ(apar.size(), 301u);
    EXPECT_EQ(common::getReal(apar.data() + 257), common::roundToReal48(1e38));
    EXPECT_EQ(common::getReal(apar.data() + 263), common::roundToReal48(1.5e38));
    EXPECT_EQ(common::getReal(apar.data() + 269), common::roundToReal48(1e38 - 0.5e38 * 3 / 4));
    EXPECT_EQ(common::getReal(apar.data() + 275), common::roundToReal48(1e38));
}

TEST(PictureStore, GalleryStoresTheOverviewOnlyWhenAsked) {
    // g: no retrieval, new r and numits, store yes; explore and leave with m.
    TemporaryDirectory directory;
    const Session stored = runEscapeTimeIn(directory, "gnn\r20\rjn m");
    ASSERT_TRUE(stored.exhausted);
    EXPECT_EQ(filesIn(directory), (std::set<std::string>{"apfeldat", "apfelpar"}));
    const auto window = stored.fileBytes("apfelpar");
    ASSERT_EQ(window.size(), 24u);
    EXPECT_EQ(common::getReal(window.data()), -1.5);
    EXPECT_EQ(common::getReal(window.data() + 18), 1.5);
    EXPECT_TRUE(showsPictureText(stored, "Bild abgespeichert unter \"apfel\"", 8, 8, 7));
    EXPECT_TRUE(showsPictureText(stored, "Wahl von c nr.:", 8, kPromptRow, 7));

    TemporaryDirectory other;
    const Session unasked = runEscapeTimeIn(other, "gnn\r20\rnn m");
    EXPECT_TRUE(showsPictureText(unasked, "Wahl von c nr.:", 8, kPromptRow, 7));
    EXPECT_TRUE(filesIn(other).empty());
}

}  // namespace
}  // namespace escapetime_test
