// Whole runs through the collage store: the bytes of a saved collage, its
// polygon file and the inventory against hand-made records; loading records
// into the slots they name; deleting with renumbering; empty inventories,
// damaged files and refused names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "collage_session.hpp"
#include "common/fatal_error.hpp"
#include "testing/case_names.hpp"

namespace collage_test {
namespace {

namespace fs = std::filesystem;

const Bytes kHalf1 = mapRecord(2, 1, 0.5, 0, 0, 0.5, 0, 0);
const Bytes kHalf2 = mapRecord(2, 2, 0.5, 0, 0, 0.5, 0.5, 0);

using fractal_testing::fileNamesIn;

// Save the user collage under the name, with the answer to the inventory
// question and n to the closing question.
std::string saveAs(std::string_view name, char inventoryAnswer = 'n') {
    return std::string("5\rs") + std::string(name) + "\r" + inventoryAnswer + "n";
}

// Load entry k of the inventory (from the selection screen).
std::string load(int k) { return "5\rr" + std::to_string(k) + "\r"; }

TEST(CollageStore, LoadListsTheInventoryAndSaveWritesTheSameRecords) {
    Fixture dir;
    dir.write("Collagen", inventory({"zwei"}));
    dir.write("zwei", concat({kHalf1, kHalf2}));
    dir.write("zwei.pol", kTriangle);

    const Session listing = dir.run("5\rr");
    EXPECT_EQ(listing.textRow(2), " Die folgenden Collagen können eingelesen werden:");
    EXPECT_EQ(listing.textRow(3), "     zwei ... 0");
    EXPECT_EQ(listing.textRow(4), "");
    EXPECT_EQ(listing.textRow(5), " Abgerufen wird die Collage Nummer k = 0");

    const Session s = dir.run(load(0) + saveAs("kopie"));
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.fileBytes("kopie"), concat({kHalf1, kHalf2}));
    EXPECT_EQ(s.fileBytes("kopie.pol"), kTriangle);
    EXPECT_EQ(s.fileBytes("Collagen"), inventory({"zwei", "kopie"}));
    // Nothing else: no temporary file is left behind.
    EXPECT_EQ(fileNamesIn(dir.path()), (std::set<std::string>{"Collagen", "zwei", "zwei.pol", "kopie", "kopie.pol"}));
}

TEST(CollageStore, InventoryAnswers) {
    // j: the inventory holds only the collage just saved.
    {
        Fixture dir;
        dir.write("Collagen", inventory({"a", "b"}));
        EXPECT_EQ(dir.run(saveAs("neu", 'j')).fileBytes("Collagen"), inventory({"neu"}));
    }
    // n without an inventory: it is created; the same name twice is
    // registered twice (the files are overwritten).
    {
        const Session s = runCollage(saveAs("neu") + saveAs("neu").substr(2));
        EXPECT_EQ(s.fileBytes("Collagen"), inventory({"neu", "neu"}));
        // No maps: an empty collage file and the reset polygon.
        EXPECT_EQ(s.fileBytes("neu"), Bytes{});
        EXPECT_EQ(s.fileBytes("neu.pol"), polygonRecord(0, {}));
    }
}

TEST(CollageStore, RecordsFillTheSlotsTheyName) {
    Fixture dir;
    dir.write("Collagen", inventory({"alt", "drei", "leer"}));
    const Bytes alt = concat({mapRecord(3, 1, 1, 0, 0, 1, 0, 0), mapRecord(3, 2, 0.25, 0, 0, 0.25, 0, 0),
                              mapRecord(3, 3, 1, 0, 0, 1, 0, 0)});
    dir.write("alt", alt);
    dir.write("alt.pol", kTriangle);
    dir.write("drei", concat({mapRecord(3, 3, 0.5, 0.5, 0, 0.5, 0, 0), mapRecord(3, 1, 0.75, 0, 0, 0.75, 0, 1)}));
    dir.write("drei.pol", polygonRecord(1, {{0.5, 0.5}}));
    dir.write("leer", {});
    dir.write("leer.pol", polygonRecord(2, {{0, 0}, {2, 2}}));

    // Records with map numbers 3 then 1 fill slots 3 and 1; slot 2 keeps
    // the map loaded before. (The files are read before the next run.)
    const Session s = dir.run(load(0) + load(1) + saveAs("neu"));
    EXPECT_EQ(s.fileBytes("neu"),
              concat({mapRecord(3, 1, 0.75, 0, 0, 0.75, 0, 1), mapRecord(3, 2, 0.25, 0, 0, 0.25, 0, 0),
                      mapRecord(3, 3, 0.5, 0.5, 0, 0.5, 0, 0)}));
    EXPECT_EQ(s.fileBytes("neu.pol"), polygonRecord(1, {{0.5, 0.5}}));

    // An empty collage file leaves hg and the maps, and still reads its polygon.
    const Session empty = dir.run(load(0) + load(2) + saveAs("neu"));
    EXPECT_EQ(empty.fileBytes("neu"), alt);
    EXPECT_EQ(empty.fileBytes("neu.pol"), polygonRecord(2, {{0, 0}, {2, 2}}));
}

TEST(CollageStore, DeleteRenumbersAndKeepsTheFiles) {
    Fixture dir;
    Bytes third = nameRecord("c");
    third[200] = 0x55;  // bytes behind the name mean nothing, but are copied as they are
    dir.write("Collagen", concat({nameRecord("a"), nameRecord("b"), third}));
    for (const char* name : {"a", "b", "c"}) dir.write(name, kHalf1);

    const Session s = dir.run("5\rl3\r1\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.fileBytes("Collagen"), concat({nameRecord("a"), third}));
    EXPECT_EQ(s.fileBytes("cancel"), concat({nameRecord("a"), third}));
    for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(s.fileExists(name)) << name;

    const Session listing = dir.run("5\rl");
    EXPECT_EQ(listing.textRow(2), " Die folgenden Collagen sind abgespeichert:");
    EXPECT_EQ(listing.textRow(3), "     a ... 0");
    EXPECT_EQ(listing.textRow(4), "     c ... 1");
    EXPECT_EQ(listing.textRow(6), " Gelöscht wird die Collage Nummer k = 0");
}

// An inventory that ends in part of a record says so where it is listed;
// the next store drops the part.
TEST(CollageStore, AnInventoryCutShortSaysSoWhereItIsListed) {
    Fixture dir;
    Bytes cut = concat({nameRecord("a"), nameRecord("b")});
    cut.resize(cut.size() + 10, 'x');
    dir.write("Collagen", cut);
    for (const char* name : {"a", "b"}) dir.write(name, kHalf1);
    const std::string note =
        " Die Datei 'Collagen' ist unvollständig: der letzte Eintrag ist abgeschnitten\n und wird beim nächsten "
        "Speichern entfernt.";
    for (const char* keys : {"5\rr", "5\rl"}) {
        const Session listing = dir.run(keys);
        EXPECT_NE(listing.screenText().find(note), std::string::npos) << listing.screenText();
        EXPECT_TRUE(listing.textContains("     b ... 1"));
    }
    const Session deleted = dir.run("5\rl1\r");
    EXPECT_EQ(deleted.fileBytes("Collagen"), nameRecord("a"));
    EXPECT_FALSE(dir.run("5\rl").textContains("unvollständig"));
}

TEST(CollageStore, EmptyOrMissingInventoryReturnsToTheMenu) {
    for (const bool exists : {false, true}) {
        for (const char letter : {'r', 'l'}) {
            Fixture dir;
            if (exists) dir.write("Collagen", {});
            const std::string keys = std::string("5\r") + letter;
            const Session s = dir.run(keys);
            EXPECT_TRUE(s.textContains(" Es ist noch keine Collage gespeichert (keine Einträge in 'Collagen')."))
                << letter << exists;
            EXPECT_EQ(dir.run(keys + "x").textRow(2), " Auswahl (g) der Collage für die");
            EXPECT_EQ(s.fileExists("Collagen"), exists);
        }
    }
}

struct DamageCase {
    std::string name;
    Bytes collage;  // empty optional: no collage file
    bool collageExists;
    Bytes polygon;
    bool polygonExists;
    std::string message;
    Bytes savedAfter;  // the maps of a save after the load
    Bytes polygonAfter;
};

class DamagedFiles : public testing::TestWithParam<DamageCase> {};

// First the good collage "gut" (maps 1 and 2, the triangle), then the
// damaged one, then a save: what the damaged file could not give is kept.
TEST_P(DamagedFiles, AreToldByNameAndLoseNothing) {
    const DamageCase& c = GetParam();
    Fixture dir;
    dir.write("Collagen", concat({nameRecord("gut"), nameRecord(c.name)}));
    dir.write("gut", concat({kHalf1, kHalf2}));
    dir.write("gut.pol", kTriangle);
    if (c.collageExists) dir.write(c.name, c.collage);
    if (c.polygonExists) dir.write(c.name + ".pol", c.polygon);

    const Session told = dir.run(load(0) + load(1));
    ASSERT_TRUE(told.exhausted);
    EXPECT_TRUE(told.textContains(c.message)) << told.screenText();

    const Session s = dir.run(load(0) + load(1) + "x" + saveAs("neu"));
    EXPECT_EQ(s.fileBytes("neu"), c.savedAfter);
    EXPECT_EQ(s.fileBytes("neu.pol"), c.polygonAfter);
}

// A message longer than a row breaks between words, the next row starting
// with the blank, never inside a word.
TEST(DamagedFiles, ALongMessageBreaksBetweenWords) {
    const std::string name = "ein Polygon mit sehr langem Namen";
    Fixture dir;
    dir.write("Collagen", concat({nameRecord(name)}));
    dir.write(name, concat({kHalf1}));
    const Session told = dir.run(load(0));
    ASSERT_TRUE(told.exhausted);
    EXPECT_NE(told.screenText().find(" Die Polygon-Datei '" + name + ".pol' fehlt (Polygon\n unverändert)."),
              std::string::npos)
        << told.screenText();
}

Bytes truncated() {
    Bytes bytes = kHalf1;
    bytes.push_back(0);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Collage, DamagedFiles,
    testing::Values(
        DamageCase{"kurz", truncated(), true, kTriangle, true,
                   " Die Collage-Datei 'kurz' ist unvollständig (Länge kein Vielfaches von 40).",
                   concat({kHalf1, kHalf2}), kTriangle},
        DamageCase{
            "weg", {}, false, kTriangle, true, " Die Collage-Datei 'weg' fehlt.", concat({kHalf1, kHalf2}), kTriangle},
        DamageCase{"ohne",
                   {mapRecord(2, 2, 1, 0, 0, 1, 0, 0)},
                   true,
                   {},
                   false,
                   " Die Polygon-Datei 'ohne.pol' fehlt (Polygon unverändert).",
                   concat({kHalf1, mapRecord(2, 2, 1, 0, 0, 1, 0, 0)}),
                   kTriangle},
        DamageCase{"lang",
                   {mapRecord(2, 2, 1, 0, 0, 1, 0, 0)},
                   true,
                   Bytes(100, 0),
                   true,
                   " Die Polygon-Datei 'lang.pol' ist kein Polygon-Datensatz (Polygon unverändert).",
                   concat({kHalf1, mapRecord(2, 2, 1, 0, 0, 1, 0, 0)}),
                   kTriangle},
        DamageCase{"elf",
                   {mapRecord(2, 2, 1, 0, 0, 1, 0, 0)},
                   true,
                   polygonRecord(11, {}),
                   true,
                   " Die Polygon-Datei 'elf.pol' ist kein Polygon-Datensatz (Polygon unverändert).",
                   concat({kHalf1, mapRecord(2, 2, 1, 0, 0, 1, 0, 0)}),
                   kTriangle},
        DamageCase{"nummern",
                   concat({mapRecord(2, 9, 1, 0, 0, 1, 0, 0), mapRecord(2, 0, 1, 0, 0, 1, 0, 0),
                           mapRecord(2, -1, 1, 0, 0, 1, 0, 0), mapRecord(2, 1, 2, 0, 0, 2, 0, 0)}),
                   true, kTriangle, true, " In 'nummern': 3 Abbildungen mit Nummern außerhalb von 1..5 übergangen.",
                   concat({mapRecord(2, 1, 2, 0, 0, 2, 0, 0), kHalf2}), kTriangle},
        DamageCase{"eine", concat({mapRecord(2, 6, 1, 0, 0, 1, 0, 0), mapRecord(2, 1, 2, 0, 0, 2, 0, 0)}), true,
                   kTriangle, true, " In 'eine': 1 Abbildung mit einer Nummer außerhalb von 1..5 übergangen.",
                   concat({mapRecord(2, 1, 2, 0, 0, 2, 0, 0), kHalf2}), kTriangle},
        DamageCase{"viele",
                   {mapRecord(7, 1, 2, 0, 0, 2, 0, 0)},
                   true,
                   kTriangle,
                   true,
                   " In 'viele' liegt die Anzahl hg außerhalb von 1..5; sie wurde begrenzt.",
                   concat({mapRecord(5, 1, 2, 0, 0, 2, 0, 0), mapRecord(5, 2, 0.5, 0, 0, 0.5, 0.5, 0),
                           mapRecord(5, 3, 0, 0, 0, 0, 0, 0), mapRecord(5, 4, 0, 0, 0, 0, 0, 0),
                           mapRecord(5, 5, 0, 0, 0, 0, 0, 0)}),
                   kTriangle}),
    fractal_testing::caseName);

struct RefusalCase {
    const char* name;
    std::string typed;
    std::string reason;
};

class RefusedCollageNames : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedCollageNames, AreAskedAgainWithTheReason) {
    const RefusalCase& c = GetParam();
    Fixture dir;
    fs::create_directory(dir.path() / "ordner");
    fs::create_directory(dir.path() / "mappe.pol");
    const Session s = dir.run("5\rs" + c.typed + "\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.textRow(1), " Name der Collage:");
    EXPECT_EQ(s.textRow(2), c.reason);
    EXPECT_EQ(fileNamesIn(dir.path()), (std::set<std::string>{"ordner", "mappe.pol"}));

    // The next name is taken, and the reason is gone.
    const Session saved = dir.run("5\rs" + c.typed + "\rgut\rn");
    EXPECT_EQ(saved.textRow(1), " Name der Collage: gut");
    EXPECT_EQ(saved.textRow(2), " Solle die Inventardatei 'Collagen' neu eingerichtet werden (j/n)?");
    EXPECT_TRUE(saved.fileExists("gut.pol"));
}

INSTANTIATE_TEST_SUITE_P(
    Collage, RefusedCollageNames,
    testing::Values(
        RefusalCase{"Empty", "", " Der Name darf nicht leer sein."},
        // Names the inventory listing would show as an empty line, or cut.
        RefusalCase{"Blanks", "   ", " Ein Name nur aus Leerzeichen stünde in der Liste als leere Zeile."},
        RefusalCase{"TrailingBlank", "gut ",
                    " Ein Name darf nicht auf ein Leerzeichen enden (in der Liste nicht zu sehen)."},
        RefusalCase{"Dot", ".", " Die Namen \".\" und \"..\" bezeichnen Verzeichnisse."},
        RefusalCase{"DotDot", "..", " Die Namen \".\" und \"..\" bezeichnen Verzeichnisse."},
        RefusalCase{"Slash", "a/b", " Ein Name darf kein \"/\" enthalten."},
        RefusalCase{"InventoryFile", "Collagen", " Unter dem Namen \"Collagen\" führt das Programm eine eigene Datei."},
        RefusalCase{"PolygonInventory", "Polygone",
                    " Unter dem Namen \"Polygone\" führt das Programm eine eigene Datei."},
        RefusalCase{"CancelFile", "cancel", " Unter dem Namen \"cancel\" führt das Programm eine eigene Datei."},
        RefusalCase{"StageFile", "screen0", " Unter dem Namen \"screen0\" führt das Programm eine eigene Datei."},
        // The lock file of the directory: every program start empties it.
        RefusalCase{"LockFile", ".fraktal-sperre",
                    " Unter dem Namen \".fraktal-sperre\" führt das Programm eine eigene Datei."},
        // Names of the program's hidden files (a store's temporary, its
        // journal): a start would remove a collage of such a name.
        RefusalCase{"StoreTemporary", ".fraktal-store-abcdef",
                    " Ein Name darf nicht mit \".fraktal-\" beginnen (so heißen die Hilfsdateien)."},
        RefusalCase{"OwnPrefix", ".fraktal-",
                    " Ein Name darf nicht mit \".fraktal-\" beginnen (so heißen die Hilfsdateien)."},
        RefusalCase{"PolygonEnding", "x.pol",
                    " Ein Collage-Name darf nicht auf \".pol\" enden (so heißen die Polygon-Dateien)."},
        RefusalCase{"Directory", "ordner", " Unter diesem Namen gibt es schon ein Verzeichnis."},
        // The collage's polygon file would have to replace a directory.
        RefusalCase{"PolygonWouldReplaceADirectory", "mappe",
                    " Name + \".pol\" ist schon ein Verzeichnis (dort läge das Polygon)."}),
    fractal_testing::caseName);

// The limit is one of the file name's bytes: an umlaut takes two of them.
TEST(CollageStore, UmlautsCountTwiceTowardsTheNameLimit) {
    const auto refused = [](const Session& s) {
        for (int row = 1; row <= 25; ++row)
            if (s.textRow(row) == " Der Name ist zu lang (höchstens 251 Bytes; ä, ö, ü, ß zählen doppelt).")
                return true;
        return false;
    };
    const auto umlauts = [](int count) {
        std::string name;
        for (int i = 0; i < count; ++i) name += "ä";  // keys are typed as UTF-8
        return name;
    };
    EXPECT_TRUE(refused(runCollage("5\rs" + umlauts(126) + "\r")));
    EXPECT_FALSE(refused(runCollage("5\rs" + umlauts(125) + "\r")));
}

TEST(CollageStore, ALongNameIsRefusedBelowIt) {
    const Session s = runCollage("5\rs" + std::string(252, 'x') + "\r");
    EXPECT_EQ(s.textRow(5), " Der Name ist zu lang (höchstens 251 Bytes; ä, ö, ü, ß zählen doppelt).");
    EXPECT_EQ(s.textRow(1), " Name der Collage:");
    EXPECT_EQ(s.textRow(2), "");
    EXPECT_EQ(runCollage("5\rs" + std::string(251, 'x') + "\rn").fileBytes(std::string(251, 'x') + ".pol").size(),
              122u);
}

TEST(CollageStore, InventoryEntriesThatAreNoFileNamesAreNotOpened) {
    for (const std::string& entry : {std::string("../gut"), std::string("a\0b", 3), std::string("Collagen")}) {
        Fixture dir;
        dir.write("Collagen", inventory({entry}));
        const Session s = dir.run(load(0));
        EXPECT_TRUE(s.textContains("in 'Collagen' ist kein zulässiger Dateiname.")) << s.screenText();
    }
}

// A file of the program that is a device or a pipe (a symbolic link to
// /dev/null, a FIFO) ends the program with the German report naming it: it
// is not read as an empty file, and a FIFO is not waited on for a writer.
TEST(CollageStore, FilesThatAreNotRegularFilesAreRefusedAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        std::string keys;
        const char* file;
        bool fifo;  // else a symbolic link to /dev/null
    };
    const Case cases[] = {
        {"inventory to /dev/null", "5\rr", "Collagen", false},
        {"collage file to /dev/null", load(0), "a", false},
        {"polygon file to /dev/null", load(0), "a.pol", false},
        {"polygon inventory to /dev/null", "5\rpr", "Polygone", false},
        {"inventory a FIFO", "5\rr", "Collagen", true},
        {"collage file a FIFO", load(0), "a", true},
        {"polygon inventory a FIFO, on a store", "5\rpc" + vertex("0.5", "0.5") + "nj" + "p\r", "Polygone", true},
        {"inventory a FIFO, on a save", saveAs("neu").substr(0, saveAs("neu").size() - 1), "Collagen", true},
        {"inventory a FIFO, on a delete", "5\rl", "Collagen", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture dir;
        dir.write("Collagen", inventory({"a"}));
        dir.write("a", kHalf1);
        dir.write("a.pol", kTriangle);
        dir.write("Polygone", inventory({"p"}));
        fs::remove(dir.path() / c.file);
        if (c.fifo)
            ASSERT_EQ(::mkfifo((dir.path() / c.file).c_str(), 0666), 0);
        else
            fs::create_symlink("/dev/null", dir.path() / c.file);
        // The reason, then a key wait: the program goes on.
        const Session s = dir.run(c.keys);
        EXPECT_TRUE(s.exhausted) << s.screenText();
        EXPECT_TRUE(s.textContains(" Ein-/Ausgabefehler beim Öffnen der Datei \"" + std::string(c.file) +
                                   "\": Keine gewöhnliche Datei"))
            << s.screenText();
        // Nothing was written: no new file, no temporary.
        EXPECT_EQ(fileNamesIn(dir.path()), (std::set<std::string>{"Collagen", "a", "a.pol", "Polygone"}));
    }
}

// The collage in memory stays when a save fails: here the inventory is a
// link to a device, so the first save (answer n: append to it) cannot read
// it and stores nothing; after the reason and a key the program is back in
// its processing menu, and the second save (answer j: a new inventory)
// replaces the link and stores the same maps.
TEST(CollageStore, AFailedSaveKeepsTheCollageForTheNextSave) {
    Fixture dir;
    fs::create_symlink("/dev/null", dir.path() / "Collagen");
    const std::string typed = "5\re1\rm\r0.5\r0\r0\r0.5\r0\r0\r  jn";  // one map typed by its matrix
    const std::string failed = typed + "5\rsneu\rn";
    const Session refused = dir.run(failed);
    ASSERT_TRUE(refused.exhausted);
    EXPECT_TRUE(refused.textContains(" Ein-/Ausgabefehler beim Öffnen der Datei \"Collagen\": Keine gewöhnliche Datei"))
        << refused.screenText();
    EXPECT_TRUE(refused.textContains(" (ein Gerät, eine Pipe oder ein Socket)")) << refused.screenText();
    EXPECT_EQ(fileNamesIn(dir.path()), (std::set<std::string>{"Collagen"}));

    const Session saved = dir.run(failed + " n" + "sneu\rj");
    ASSERT_TRUE(saved.exhausted);
    EXPECT_EQ(saved.fileBytes("neu"), mapRecord(1, 1, 0.5, 0, 0, 0.5, 0, 0));
    EXPECT_TRUE(saved.fileExists("neu.pol"));
    EXPECT_FALSE(fs::is_symlink(dir.path() / "Collagen"));
    EXPECT_EQ(saved.fileBytes("Collagen"), inventory({"neu"}));
}

TEST(CollageStore, StoresReplaceFilesInsteadOfRewritingThem) {
    // A second name for each old file (a hard link) still sees the old
    // content afterwards: the new files were written elsewhere and renamed
    // into place, so a store cut short never leaves a half-written file.
    Fixture dir;
    const Bytes oldInventory = inventory({"a", "b"});
    dir.write("Collagen", oldInventory);
    dir.write("a", kHalf1);
    dir.write("b", kHalf1);
    dir.write("neu", kHalf2);
    dir.write("Polygone", inventory({"p"}));
    for (const char* name : {"Collagen", "neu", "Polygone"}) {
        fs::create_hard_link(dir.path() / name, dir.path() / (std::string(name) + ".alt"));
    }
    const Session s = dir.run(saveAs("neu") + "l0\rpc" + vertex("0.5", "0.5") + "nj" + "p\r");
    EXPECT_EQ(s.fileBytes("Collagen"), inventory({"b", "neu"}));
    EXPECT_EQ(s.fileBytes("Collagen.alt"), oldInventory);
    EXPECT_EQ(s.fileBytes("neu"), Bytes{});
    EXPECT_EQ(s.fileBytes("neu.alt"), kHalf2);
    EXPECT_EQ(s.fileBytes("Polygone"), inventory({"p", "p"}));
    EXPECT_EQ(s.fileBytes("Polygone.alt"), inventory({"p"}));
}

// A collage keeps its polygon in name + ".pol", as a stored polygon does:
// a collage named like a stored polygon, or a polygon named like a stored
// collage, would replace the other's file, and is refused with the reason.
// A collage saved again over its own files is not refused.
TEST(CollageStore, CollagesAndPolygonsDoNotShareAFile) {
    Fixture dir;
    dir.write("Polygone", inventory({"quadrat"}));
    dir.write("quadrat.pol", kTriangle);
    dir.write("Collagen", inventory({"zwei"}));
    dir.write("zwei", concat({kHalf1, kHalf2}));
    dir.write("zwei.pol", kTriangle);

    const Session collage = dir.run("5\rsquadrat\r");
    ASSERT_TRUE(collage.exhausted);
    EXPECT_EQ(collage.textRow(2), " Name + \".pol\" ist die Datei eines gespeicherten Polygons (in 'Polygone').");
    const Session polygon = dir.run("5\rpc" + vertex("0.5", "0.5") + "nj" + "zwei\r");
    ASSERT_TRUE(polygon.exhausted);
    EXPECT_TRUE(polygon.textContains(" Eine Collage in 'Collagen' heißt so; Name + \".pol\" ist ihre Polygon-Datei."))
        << polygon.screenText();
    EXPECT_EQ(polygon.fileBytes("quadrat.pol"), kTriangle);
    EXPECT_EQ(polygon.fileBytes("zwei.pol"), kTriangle);
    EXPECT_EQ(polygon.fileBytes("Polygone"), inventory({"quadrat"}));

    // Saved again under its own name: the collage's files are replaced.
    const Session again = dir.run(load(0) + saveAs("zwei"));
    ASSERT_TRUE(again.exhausted);
    EXPECT_EQ(again.fileBytes("Collagen"), inventory({"zwei", "zwei"}));
    EXPECT_EQ(again.fileBytes("zwei"), concat({kHalf1, kHalf2}));
}

TEST(CollageStore, AFailedSaveStoresNothingAndTheProgramGoesOn) {
    // An inventory that is a directory cannot be replaced: the reason is
    // told, and none of the three files is stored (no collage file without
    // its polygon and its entry), no temporary is left; after a key the
    // closing question follows as after every save.
    Fixture dir;
    fs::create_directories(dir.path() / "Collagen" / "inhalt");
    const Session s = dir.run(saveAs("neu", 'j').substr(0, saveAs("neu", 'j').size() - 1));
    ASSERT_TRUE(s.exhausted);
    EXPECT_TRUE(s.textContains(" Ein-/Ausgabefehler beim Schreiben der Datei \"Collagen\": Ist ein Verzeichnis"))
        << s.screenText();
    EXPECT_EQ(fileNamesIn(dir.path()), (std::set<std::string>{"Collagen"}));
    EXPECT_TRUE(fs::is_directory(dir.path() / "Collagen" / "inhalt"));
    const Session after = dir.run(saveAs("neu", 'j').substr(0, saveAs("neu", 'j').size() - 1) + " ");
    EXPECT_TRUE(after.textContains(" Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?"))
        << after.screenText();
}

}  // namespace
}  // namespace collage_test
