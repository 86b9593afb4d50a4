// Whole runs through the polygons: the point choice on the graphics screen
// with its acceptance and restarts, the polygon store and its inventory,
// loading and listing a polygon, the construction display of a collage, and
// the polygon typed by coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "collage_session.hpp"
#include "platform/pointer.hpp"
#include "platform/run.hpp"
#include "testing/screen_checks.hpp"
#include "testing/temporary_directory.hpp"

namespace collage_test {
namespace {

// The program's window on 640 x 480, and world to screen in it.
constexpr common::WorldWindow kCollageWindow = fractal_testing::kUnitWindow;
using fractal_testing::screenX;
using fractal_testing::screenY;

// Whether a pixel within one step of the world point has the value.
bool valueNearPoint(const Session& s, double x, double y, int value) {
    return fractal_testing::valueNear(s, screenX(x), screenY(y), value);
}

// The polygon (0,0), (1,0), (0,1) chosen and accepted.
const std::string kTriangleKeys = vertex("0", "0") + "j" + vertex("1", "0") + "j" + vertex("0", "1") + "n" + "j";

TEST(Polygons, ConstructStoreAndShowTheConstruction) {
    Fixture dir;
    const Session s = dir.run("5\rpc" + kTriangleKeys + "dreieck\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.fileBytes("dreieck.pol"), kTriangle);
    EXPECT_EQ(s.fileBytes("Polygone"), inventory({"dreieck"}));  // created with the first polygon

    // The construction display: the grid, the polygon over the axes.
    EXPECT_TRUE(s.graphicsShown());
    EXPECT_TRUE(valueNearPoint(s, 0.5, 0.5, 3));
    EXPECT_TRUE(valueNearPoint(s, 0.3, 0.85, 7));
    EXPECT_TRUE(valueNearPoint(s, 1.1, 0, 7));  // the x axis beyond the grid

    // A second polygon under the same name: registered again, file overwritten.
    const Session again = dir.run("5\rpc" + vertex("0.5", "0.5") + "nj" + "dreieck\r");
    EXPECT_EQ(again.fileBytes("Polygone"), inventory({"dreieck", "dreieck"}));
    EXPECT_EQ(again.fileBytes("dreieck.pol"), polygonRecord(1, {{0.5, 0.5}}));
    // One vertex: the axes and a single point.
    EXPECT_EQ(again.pixel(screenX(0.5), screenY(0.5)), 3);
    EXPECT_EQ(again.countPixels(3), 1);
}

TEST(Polygons, NameFieldStartsFromNeuesPolygon) {
    const Session s = runCollage("5\rpc" + kTriangleKeys);
    EXPECT_FALSE(s.graphicsShown());
    EXPECT_EQ(s.textRow(2), " Unter welchem Namen polstr soll das Polygon pol abgespeichert werden?");
    EXPECT_EQ(s.textRow(3), " neues Polygon");
    EXPECT_EQ(runCollage("5\rpc" + kTriangleKeys + "\r").fileBytes("neues Polygon.pol"), kTriangle);
}

// A refused polygon name says why below the name, however many rows the
// name takes, and the field is asked again.
TEST(Polygons, RefusedNamesSayWhyBelowTheName) {
    struct Case {
        const char* name;
        std::string typed;
        int reasonRow;
        const char* reason;
    };
    const Case cases[] = {
        {"too long", std::string(252, 'x'), 7,
         " Der Name ist zu lang (höchstens 251 Bytes; ä, ö, ü, ß zählen doppelt)."},
        {"blanks only", "   ", 4, " Ein Name nur aus Leerzeichen stünde in der Liste als leere Zeile."},
        {"a blank at the end", "drei ", 4,
         " Ein Name darf nicht auf ein Leerzeichen enden (in der Liste nicht zu sehen)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Session s = runCollage("5\rpc" + kTriangleKeys + c.typed + "\r");
        ASSERT_TRUE(s.exhausted);
        EXPECT_EQ(s.textRow(c.reasonRow), c.reason) << s.screenText();
        EXPECT_FALSE(s.fileExists(c.typed + ".pol"));
        const Session taken = runCollage("5\rpc" + kTriangleKeys + c.typed + "\rdrei\r");
        EXPECT_EQ(taken.fileBytes("drei.pol"), kTriangle);
        EXPECT_FALSE(taken.textContains(c.reason)) << taken.screenText();
    }
}

TEST(Polygons, ThreeClickedVerticesAreThePolygonTypedAtThePixels) {
    // A click on the grid answers x and y of a vertex; "akzeptabel" and
    // "weitere Punktwahl" are answered as for a typed vertex. The same
    // polygon typed: the coordinates of the clicked pixels.
    const std::pair<double, double> targets[] = {{0, 0}, {1, 0}, {0.5, 1}};
    const platform::PointerWindow pointer{kCollageWindow.xmin, kCollageWindow.xmax, kCollageWindow.ymin,
                                          kCollageWindow.ymax};
    std::string clicks = "5\rpc", typed = "5\rpc";
    for (std::size_t k = 0; k < 3; ++k) {
        const int column = screenX(targets[k].first), row = screenY(targets[k].second);
        const std::string more = k < 2 ? "j" : "n";
        clicks += platform::scriptClick(column, row) + "j" + more;
        const std::string x = platform::clickedCoordinate(pointer, column, row, platform::PointAxis::x);
        const std::string y = platform::clickedCoordinate(pointer, column, row, platform::PointAxis::y);
        typed += vertex(x, y) + more;
        EXPECT_EQ(screenX(std::stod(x)), column);
        EXPECT_EQ(screenY(std::stod(y)), row);
    }
    const Session s = runCollage(clicks + "j" + "klick\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.clicksAnswered, 3);
    const Bytes polygon = s.fileBytes("klick.pol");
    ASSERT_EQ(polygon.size(), kTriangle.size());
    EXPECT_EQ(polygon[0], 3);
    EXPECT_EQ(polygon, runCollage(typed + "j" + "klick\r").fileBytes("klick.pol"));
    // The construction display: the outline through the clicked pixels.
    EXPECT_TRUE(valueNearPoint(s, 0.25, 0.5, 3));
}

TEST(Polygons, RefusedNamesAreAskedAgain) {
    for (const char* name : {"Collagen", "Polygone", "cancel", "screen0", ".fraktal-sperre", "a/b", ".."}) {
        const Session s = runCollage("5\rpc" + kTriangleKeys + name + "\r");
        ASSERT_TRUE(s.exhausted);
        EXPECT_FALSE(s.graphicsShown()) << name;
        EXPECT_EQ(s.textRow(3), std::string(" ") + name);
        EXPECT_FALSE(s.textRow(4).empty()) << name;  // the reason
        EXPECT_FALSE(s.fileExists("Polygone"));

        const Session taken = runCollage("5\rpc" + kTriangleKeys + name + "\rgut\r");
        EXPECT_EQ(taken.fileBytes("gut.pol"), kTriangle) << name;
    }
}

// name + ".pol" of a polygon named so would be a store's temporary, which a
// start removes.
TEST(Polygons, NamesOfTheProgramsHiddenFilesAreRefused) {
    for (const char* name : {".fraktal-store-ab", ".fraktal-journal", ".fraktal-x"}) {
        const Session s = runCollage("5\rpc" + kTriangleKeys + name + "\r");
        ASSERT_TRUE(s.exhausted);
        EXPECT_EQ(s.textRow(4), " Ein Name darf nicht mit \".fraktal-\" beginnen (so heißen die Hilfsdateien).")
            << name;
        EXPECT_TRUE(fractal_testing::fileNamesIn(s.directory).empty()) << name;
    }
    // Elsewhere in a name it is an ordinary part of it.
    EXPECT_EQ(runCollage("5\rpc" + kTriangleKeys + "a.fraktal-store-ab\r").fileBytes("a.fraktal-store-ab.pol"),
              kTriangle);
}

TEST(Polygons, ARejectedVertexIsErasedAndTypedAgain) {
    const std::string rejected = "0.25\r0.75\rn";
    const Session erased = runCollage("5\rpc" + rejected);
    ASSERT_TRUE(erased.graphicsShown());
    EXPECT_EQ(erased.pixel(screenX(0.25), screenY(0.75)), 0);
    EXPECT_EQ(erased.countPixels(4), 0);  // no cross left

    const Session s = runCollage("5\rpc" + rejected + vertex("0.5", "0.5") + "n" + "j" + "p\r");
    EXPECT_EQ(s.fileBytes("p.pol"), polygonRecord(1, {{0.5, 0.5}}));
}

TEST(Polygons, ARejectedPolygonStartsAgainFromVertexOne) {
    const Session s = runCollage("5\rpc" + vertex("0", "0") + "n" + "n" + vertex("0.5", "0.5") + "j" +
                                 vertex("1", "1") + "nj" + "p\r");
    EXPECT_EQ(s.fileBytes("p.pol"), polygonRecord(2, {{0.5, 0.5}, {1, 1}}));
}

TEST(Polygons, AfterTheTenthVertexNoFurtherPointIsOffered) {
    std::string keys = "5\rpc";
    for (int k = 0; k < 10; ++k) {
        keys += vertex(std::to_string(k / 10.0), "0.5");
        if (k < 9) keys += "j";
    }
    const Session s = runCollage(keys + "j" + "zehn\r");
    const Bytes bytes = s.fileBytes("zehn.pol");
    ASSERT_EQ(bytes.size(), 122u);
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(Bytes(bytes.begin() + 116, bytes.end()), real48(0.5));  // y of vertex 10
}

TEST(Polygons, LoadWithAnEmptyOrMissingInventoryReturns) {
    for (const bool exists : {false, true}) {
        Fixture dir;
        if (exists) dir.write("Polygone", {});
        const Session s = dir.run("5\rpr");
        EXPECT_TRUE(s.textContains(" Es ist noch kein Polygon gespeichert (keine Einträge in 'Polygone')."));
        EXPECT_TRUE(dir.run("5\rprx").textContains(" Es ist kein Polygon geladen!"));
        EXPECT_EQ(dir.run("5\rprxx").textRow(2), " Auswahl (g) der Collage für die");
        // Initial set 10 without a polygon opens the same dialogue first;
        // with nothing to iterate the closing question follows, unless the
        // message was closed with "e", which ends the program.
        EXPECT_TRUE(
            dir.run("1\ri10\r").textContains(" Es ist noch kein Polygon gespeichert (keine Einträge in 'Polygone')."));
        const Session back = dir.run("1\ri10\rx");
        EXPECT_FALSE(back.graphicsShown());
        EXPECT_TRUE(back.textContains(" Soll an Stelle der vorliegenden eine neue Collage geladen werden (j/n)?"));
        const Session ending = dir.run("1\ri10\re");
        EXPECT_TRUE(ending.exhausted);
        EXPECT_FALSE(ending.textContains(" Soll an Stelle"));
        const Session ended = dir.run("1\ri10\rex");
        EXPECT_FALSE(ended.exhausted);
        EXPECT_EQ(ended.exitStatus, 0);
        EXPECT_EQ(s.fileExists("Polygone"), exists);
    }
}

class StoredPolygons : public testing::Test {
protected:
    void SetUp() override {
        dir.write("Polygone", inventory({"p1", "p2"}));
        dir.write("p2.pol", polygonRecord(2, {{0.5, 0.25}, {1, 0.75}}));
    }
    Fixture dir;
};

TEST_F(StoredPolygons, AnInventoryCutShortSaysSoWhereItIsListed) {
    Bytes cut = inventory({"p1", "p2"});
    cut.resize(cut.size() + 255, 0);
    dir.write("Polygone", cut);
    const Session listing = dir.run("5\rpr");
    EXPECT_NE(listing.screenText().find(" Die Datei 'Polygone' ist unvollständig: der letzte Eintrag ist "
                                        "abgeschnitten\n und wird beim nächsten Speichern entfernt."),
              std::string::npos)
        << listing.screenText();
    EXPECT_TRUE(listing.textContains("     p2 ... 1"));
}

TEST_F(StoredPolygons, LoadListsThemAndTheVertices) {
    const Session listing = dir.run("5\rpr");
    EXPECT_EQ(listing.textRow(2), " Die folgenden Polygone können eingelesen werden:");
    EXPECT_EQ(listing.textRow(3), "     p1 ... 0");
    EXPECT_EQ(listing.textRow(4), "     p2 ... 1");
    EXPECT_EQ(listing.textRow(6), " Abgerufen wird das Polygon Nummer k = 1");

    const Session s = dir.run("5\rpr\r");
    ASSERT_TRUE(s.exhausted);
    EXPECT_FALSE(s.graphicsShown());
    EXPECT_EQ(s.textRow(7), "");
    EXPECT_EQ(s.textRow(8), "  P[1] = (0.50,0.25)");
    EXPECT_EQ(s.textRow(9), "  P[2] = (1.00,0.75)");

    // After a key the construction display; the polygon then counts as loaded.
    const Session shown = dir.run("5\rpr\rx");
    EXPECT_TRUE(shown.graphicsShown());
    EXPECT_TRUE(valueNearPoint(shown, 0.75, 0.5, 3));
    EXPECT_TRUE(dir.run("5\rpr\rxx5\ri").textContains(" ein Ausgangs-Polygon ist bereits gespeichert"));
    EXPECT_FALSE(dir.run("5\ri").textContains(" ein Ausgangs-Polygon ist bereits gespeichert"));
}

TEST_F(StoredPolygons, AMissingOrDamagedFileLeavesNoPolygonLoaded) {
    for (const bool exists : {false, true}) {
        if (exists) dir.write("p1.pol", Bytes(121, 0));
        const Session s = dir.run("5\rpr0\r");
        EXPECT_TRUE(s.textContains(exists ? " Die Polygon-Datei 'p1.pol' ist kein Polygon-Datensatz."
                                          : " Die Polygon-Datei 'p1.pol' fehlt."))
            << s.screenText();
        EXPECT_TRUE(dir.run("5\rpr0\rx").textContains(" Es ist kein Polygon geladen!"));
    }
}

TEST_F(StoredPolygons, EntryConstructionAndTransferEmptyThePolygonButKeepItLoaded) {
    // Map 1 by coefficients (0.5 I), then the construction display: the
    // polygon has no vertices any more, but a polygon still counts as loaded.
    const std::string entry = "5\re1\rm1\r0.5\r0\r0\r0.5\r0\r0\rxxjn";
    const Session s = dir.run("5\rpr\rxx" + entry + "5\rpl");
    ASSERT_TRUE(s.graphicsShown());
    EXPECT_EQ(s.countPixels(3), 0);
    EXPECT_EQ(s.countPixels(4), 0);
    EXPECT_TRUE(valueNearPoint(s, 0.5, 0.85, 7));  // the grid
}

TEST(Polygons, TheConstructionDisplayShowsTheImagesOfThePolygon) {
    Fixture dir;
    dir.write("Collagen", inventory({"zwei"}));
    dir.write("zwei", concat({mapRecord(2, 1, 0.5, 0, 0, 0.5, 0, 0), mapRecord(2, 2, 0.5, 0, 0, 0.5, 0.5, 0)}));
    dir.write("zwei.pol", kTriangle);
    const Session s = dir.run("5\rr0\r5\rpl");
    ASSERT_TRUE(s.graphicsShown());
    EXPECT_TRUE(valueNearPoint(s, 0.5, 0.5, 3));    // the polygon's long side
    EXPECT_TRUE(valueNearPoint(s, 0.25, 0.25, 4));  // its image under map 1
    EXPECT_TRUE(valueNearPoint(s, 0.75, 0.25, 4));  // and under map 2
    EXPECT_FALSE(valueNearPoint(s, 0.4, 0.35, 4));
    // Every polygon is drawn over the axes drawn again: on the x axis the
    // last image's side stays, the earlier ones are covered by the axis.
    EXPECT_EQ(s.pixel(screenX(0.25), screenY(0)), 7);
    EXPECT_EQ(s.pixel(screenX(0.75), screenY(0)), 4);
}

TEST(Polygons, CoordinateEntry) {
    // "b" with no polygon loaded types one; 11 is asked again, 0 gives an
    // empty polygon without any vertex prompt.
    const Session empty = runCollage("1\rb11\r0\r");
    ASSERT_TRUE(empty.graphicsShown());
    EXPECT_EQ(empty.countPixels(1), 0);
    EXPECT_TRUE(valueNearPoint(empty, 0.5, 0.85, 7));

    // A rejected vertex: its cross is drawn over in white (15), then typed again.
    const Session rejected = runCollage("1\rb1\r0.25\r0.75\rn");
    EXPECT_EQ(rejected.pixel(screenX(0.25), screenY(0.75)), 15);
    EXPECT_EQ(rejected.countPixels(4), 0);
    const Session accepted = runCollage("1\rb2\r0.25\r0.75\rj1\r1\rj");
    // The polygon is drawn (in colour 3, and over it by the dialogue in 1).
    EXPECT_TRUE(valueNearPoint(accepted, 0.625, 0.875, 3) || valueNearPoint(accepted, 0.625, 0.875, 1));
}

}  // namespace
}  // namespace collage_test
