// The coefficient entry ("e") and the dimension report after it.
#include "collage/coefficient_entry.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "affine/dimension.hpp"
#include "collage/collage_map_report.hpp"
#include "collage/shell_dialogues.hpp"
#include "common/console_dialogue.hpp"
#include "common/input_fields.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"

namespace collage {
namespace {

using namespace platform::literals;

// Finer than the two decimals with which the dimension is printed.
constexpr double kDimensionTolerance = 0.001;

void writeEntryMenu() {
    platform::clearText();
    platform::lineEnd();
    common::writeLine(" Eingabe der Abbildungsdaten für eigendefinierte Abbildung (g=5)"_cp);
    platform::lineEnd();
    common::writeLine(" Eingabeart:");
    common::writeLine(" Matrixkoeffizienten ..... m");
    common::writeLine(" Polarkoordinaten ........ p");
    common::writeLine(" komplexe Schreibweise ... k");
    platform::lineEnd();
    common::writeLine(" (Im Falle k enthält die Collage nur Ähnlichkeits-Kontraktionen,"_cp);
    common::writeLine(" falls die offenen-Mengen-Bedingung erfüllt ist, kann die"_cp);
    common::writeLine(" Dimension des Fraktals berechnet werden.)");
}

// The label at (column, row), then the value typed right after it.
double readLabelled(int column, int row, const std::string& label) {
    platform::setCursor(column, row);
    platform::writeText(label);
    double value = 0;
    common::readRealAtCursor(value, false);
    return value;
}

std::string digit(int i) { return platform::formatInt(i, 1); }

// The outer loop runs over columns, so the values are asked in the order A[1,1], A[2,1], A[1,2],
// A[2,2]. The labels still stand as in the matrix: j = 2 gives screen column 18, i = 2 gives row
// 7.
affine::AffineMap readMatrixForm() {
    std::array<std::array<double, 2>, 2> a{};
    for (int j = 1; j <= 2; ++j) {
        for (int i = 1; i <= 2; ++i)
            a[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] =
                readLabelled(16 * (j - 1) + 2, i + 5, "A[" + digit(i) + "," + digit(j) + "] = ");
    }
    affine::AffineMap map;
    map.A = {a[0][0], a[0][1], a[1][0], a[1][1]};
    map.b.x = readLabelled(34, 6, "b[1] = ");
    map.b.y = readLabelled(34, 7, "b[2] = ");
    return map;
}

affine::AffineMap readPolarForm() {
    common::writeLine(" (Winkel phi in Graden)");
    platform::lineEnd();
    common::writeLine("A[1,1]=a[1].cos phi[1],  A[1,2]=a[2].cos phi[2]");
    common::writeLine("A[2,1]=a[1].sin phi[1],  A[2,2]=a[2].sin phi[2]");
    std::array<double, 2> a{}, phi{};
    for (int j = 1; j <= 2; ++j) {
        const std::size_t k = static_cast<std::size_t>(j - 1);
        a[k] = readLabelled(16 * (j - 1) + 2, 9, "a[" + digit(j) + "]   = ");
        phi[k] = readLabelled(16 * (j - 1) + 2, 10, "phi[" + digit(j) + "] = ");
    }
    affine::AffineMap map;
    map.b.x = readLabelled(34, 9, "b[1] = ");
    map.b.y = readLabelled(34, 10, "b[2] = ");
    map.A = polarMatrix(a[0], phi[0], a[1], phi[1]);
    return map;
}

// Multiplying by c turns and scales the plane equally in all directions, so the map is a
// similarity with factor |c|; c = 0.3 + 0.4i gives 0.5. This is why the menu promises a dimension
// for this form.
affine::AffineMap readComplexForm() {
    common::writeLine("    w(z) = c.z+b,             mit Real- und Imaginärteil:"_cp);
    common::writeLine(" w1+i.w2 = (c[1]+i.c[2]).(z1+i.z2)+(b[1]+i.b[2])");
    platform::lineEnd();
    const double c1 = readLabelled(2, 9, " c[1] = ");
    const double c2 = readLabelled(2, 10, " c[2] = ");
    affine::AffineMap map;
    map.b.x = readLabelled(15, 9, " b[1] = ");
    map.b.y = readLabelled(15, 10, " b[2] = ");
    platform::lineEnd();
    map.A = complexMatrix(c1, c2);
    return map;
}

affine::AffineMap readCoefficients(char mode) {
    switch (mode) {
        case 'm': return readMatrixForm();
        case 'p': return readPolarForm();
        default: return readComplexForm();
    }
}

}  // namespace

// The form of entry is chosen once and holds for every map typed in this call. Number 0 serves as
// the way out because collageMap reads user slots 1 to 5, so a map stored in slot 0 never becomes
// part of the collage.
char runCoefficientEntry(CollageState& state, int lo, int hi) {
    lo = std::max(lo, 0);
    // Keeps the number a valid index into userMaps: a range of 0 to 9 becomes 0 to 5.
    hi = std::clamp(hi, lo, kMaxUserMaps);
    state.g = kUserCollage;
    writeEntryMenu();
    state.modeKey = common::readKeyFrom("kmp");
    // Proposes map 1, moved into the range when it lies outside: lo = hi = 3 proposes 3.
    state.h = static_cast<std::int16_t>(std::clamp(1, lo, hi));
    for (;;) {
        platform::clearText();
        platform::lineEnd();
        common::writeLine(" Abbruch: durch Abspeicherung unter Collage-Nummer 0");
        platform::lineEnd();
        platform::writeText(" Die Abbildung (A,b) wird abgespeichert unter der Collage-Nummer: ");
        common::readIntInRange(1, state.h, lo, hi);
        platform::lineEnd();
        platform::lineEnd();
        // Bound after the number is read, since state.h selects the slot. The typed map goes into
        // it before the question, so the report shows the stored values.
        affine::AffineMap& slot = state.userMaps[static_cast<std::size_t>(state.h)];
        slot = readCoefficients(state.modeKey);
        showCollageMapReport(state, slot, state.h);
        platform::lineEnd();
        // On n the loop returns to the number prompt, with state.h still holding the last number,
        // and skips the question about a further map.
        if (!askYesNo(state, " Ist das akzeptabel (j/n)?")) continue;
        platform::lineEnd();
        if (!askYesNo(state, " Soll noch eine Abbildung eingegeben werden (j/n)?")) break;
    }
    return state.modeKey;
}

void runDimensionReport(CollageState& state) {
    const int n = std::clamp<int>(state.mapCount[kUserCollage], 0, kMaxUserMaps);
    // Contractions are indexed by map number, so element 0 is skipped: n = 2 covers elements 1 and
    // 2.
    const std::span<const double> factors =
        std::span<const double>(state.mapContractions).subspan(1, static_cast<std::size_t>(n));
    platform::lineEnd();
    // Cleared first so that a refusal or a missing result leaves no dimension from an earlier
    // collage in the state.
    state.dimension = std::nullopt;
    // The refusal is checked before anything is computed; its text is then the whole report.
    if (const auto refusal = dimensionRefusal(factors)) {
        common::writeLine(*refusal);
    } else if (const auto d = affine::similarityDimension(factors, kDimensionTolerance)) {
        state.dimension = d;
        common::writeLine(" Wenn die offenen-Mengen-Bedingung erfüllt ist,"_cp);
        platform::writeText(" hat das Fraktal die Dimension ");
        platform::writeReal(*d, 4, 2);
        platform::lineEnd();
    } else {
        common::writeLine(" Keine Dimension: die Collage hat keine Abbildung.");
    }
    // Reached on all three paths, so the message stays until a key is pressed; that key becomes
    // lastKey.
    waitForKey(state);
}

}  // namespace collage
