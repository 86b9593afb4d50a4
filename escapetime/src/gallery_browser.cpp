/*
 * Browses the pictures listed in the index apar, first as text and then on the graphics screen.
 * The text list runs until p, s or e: e leaves, s opens the viewer, and p first shows where the
 * entry lies within picture 0 and then opens the viewer too. The viewer copies each entry's
 * window, r, numits and colour type into the program state, so that details and Julia constants
 * are worked out from the picture on show. Entries are counted from 0, and since the index is read
 * again after the list, the number is clamped to the new count each time.
 */
#include "escapetime/gallery_browser.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/console_dialogue.hpp"
#include "common/fatal_error.hpp"
#include "common/input_fields.hpp"
#include "common/screen.hpp"
#include "escapetime/apfel_explorer.hpp"
#include "escapetime/picture_files.hpp"
#include "escapetime/picture_store.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "quadratic/coordinate_marks.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_entry.hpp"
#include "quadratic/window_presets.hpp"

namespace escapetime {
namespace {

using namespace platform::literals;
using common::writeLine;

// Shared by the frame around the next picture and the four lines that show an entry's place.
constexpr int kOutlineColour = 4;

using Gallery = std::vector<GalleryEntry>;

void writeLabelled(platform::ScreenText label, double value) {
    platform::writeText(label);
    platform::writeReal(value, 10, 7);
    platform::lineEnd();
}

// One pass of the list: the count (and the note of an index cut short),
// the number field after n, entry n and the keys. Returns the key.
char listPass(const Gallery& gallery, int& n, char listKey, bool cutShortNote) {
    // The gallery must not be empty and n must be a valid index, as neither is checked here.
    // browseGallery sees to both: it returns early on an empty index and starts at 0, the number
    // field takes only 0 to count - 1, and step stops at both ends.
    const int count = static_cast<int>(gallery.size());
    platform::clearText();
    platform::lineEnd();
    writeLine(" Die Datei apar enthält derzeit "_cp + std::to_string(count) + " Einträge (von 0 bis"_cp +
              std::to_string(count - 1) + ").");
    if (cutShortNote) common::writeCutShortIndexNote("apar");
    platform::lineEnd();
    // listKey is the key of the pass before, so n asks for its number only after the screen has
    // been written afresh.
    if (listKey == 'n') {
        platform::writeText(" Eingabe der Dateinummer: n = ");
        // The field works on a 16-bit number, so n goes through a copy that starts at the current
        // entry. With 12 entries it accepts 0 to 11.
        std::int16_t number = static_cast<std::int16_t>(n);
        common::readIntFieldAtCursor(2, number, [count](std::int16_t v) { return v >= 0 && v < count; });
        n = number;
        platform::lineEnd();
    }
    platform::lineEnd();
    const GalleryEntry& entry = gallery[static_cast<std::size_t>(n)];
    writeLine(" Ausgabe von Apfeldetail nr. " + std::to_string(n));
    platform::lineEnd();
    // The ending is joined on without a dot, just as readEntryPicture builds the name it opens.
    writeLine(" Datei " + entry.name + "dat");
    writeLine(std::string(" Farbtyp = ") + entry.colourType);
    writeLabelled(" links  = ", entry.window.xmin);
    writeLabelled(" rechts = ", entry.window.xmax);
    writeLabelled(" unten  = ", entry.window.ymin);
    writeLabelled(" oben   = ", entry.window.ymax);
    platform::writeText(" Fluchtradius = ");
    platform::writeReal(entry.escapeRadius, 4, 2);
    platform::lineEnd();
    writeLine(" numit = " + std::to_string(entry.maxIterations));
    platform::lineEnd();
    writeLine(" weiter .......... w");
    writeLine(" zurück .......... z"_cp);
    writeLine(" neu ............. n");
    writeLine(" Platz ........... p");
    writeLine(" Schirmausgabe ... s");
    writeLine(" ende ............ e");
    return common::readKeyFrom("wznpse");
}

// Moves by one and stops at the ends: with 12 entries, w at 11 and z at 0 change nothing. Other
// keys leave n alone, so callers may pass on whatever key was read.
void step(char key, int& n, int count) {
    if (key == 'w' && n < count - 1) ++n;
    if (key == 'z' && n > 0) --n;
}

// The picture file of an entry, or a refusal.
FileRead<PictureBytes> readEntryPicture(const GalleryEntry& entry, int n) {
    // The name comes from the index file, so it is checked before it becomes part of a file name.
    // The refusal has the same form as a failed read, and callers need to test only data.
    if (!isPlainFileName(entry.name)) {
        FileRead<PictureBytes> refused;
        refused.refusal = "Eintrag "_cp + std::to_string(n) + " von apar nennt keinen gültigen Dateinamen."_cp;
        return refused;
    }
    return readPictureFile(entry.name + "dat");
}

// A refused picture: the reason in the bottom band of an empty screen.
void showRefusedPicture(EscapeTimeState& state, const std::string& refusal) {
    platform::clearGraphics();
    quadratic::showRefusal(state.view, refusal);
}

// The entry's window, r, numits and colour type become the program's.
void adoptEntry(EscapeTimeState& state, const GalleryEntry& entry) {
    quadratic::setWindow(state.view, entry.window);
    // The index may hold a radius beyond what the menu accepts, so it is brought into the same
    // range, negative values included.
    state.escapeRadius = std::clamp(entry.escapeRadius, -quadratic::kMaxEscapeRadius, quadratic::kMaxEscapeRadius);
    // The minimum is taken as long, before the narrowing. A count of 40000 is thus cut to the
    // limit, where a plain cast to 16 bits would turn it into -25536.
    state.maxIterations = static_cast<std::int16_t>(std::min<long>(entry.maxIterations, quadratic::kMaxIterations));
    state.colourMode = entry.colourType == 'f';
}

// Shared edges count as inside, so a window lies inside itself. With x from -1 to 1 outside and 0
// to 1.5 inside, the right edge sticks out and the answer is false.
bool inside(const common::WorldWindow& inner, const common::WorldWindow& outer) {
    return inner.xmin >= outer.xmin && inner.xmax <= outer.xmax && inner.ymin >= outer.ymin && inner.ymax <= outer.ymax;
}

void outline(EscapeTimeState& state, const common::WorldWindow& rect) {
    const auto& w = state.view.window;
    platform::setColour(kOutlineColour);
    // Screen rows grow downwards, so ymax gives the upper corner and ymin the lower one.
    platform::rectangle(
        common::worldToScreenX(w.xmin, w.xmax, rect.xmin), common::worldToScreenY(w.ymin, w.ymax, rect.ymax),
        common::worldToScreenX(w.xmin, w.xmax, rect.xmax), common::worldToScreenY(w.ymin, w.ymax, rect.ymin));
}

// Keys w, z and n of the viewer: the next entry, outlined on the current
// picture, or on the overview when it does not lie inside the current window.
void chooseNextPicture(EscapeTimeState& state, char key, int& n) {
    const auto& m = state.metrics;
    const int w = m.charWidth;
    const int y = m.maxY - 2 * m.charHeight;
    // Works on its own reading of the index, so the count may differ from the one the viewer used;
    // n is clamped before it is used. An empty index leaves n as it is, and the viewer then ends
    // on its next round.
    const Gallery gallery = readGallery();
    const int count = static_cast<int>(gallery.size());
    if (count == 0) return;
    n = std::clamp(n, 0, count - 1);
    if (key == 'n') {
        quadratic::clearBottomBand();
        quadratic::drawText(state.view, "Bild Nummer n = ", 3 * w, y, common::kTextColour);
        n = static_cast<int>(quadratic::readIntegerInPicture(
            state.view, 0, count - 1, "Bild Nummer von 0 bis "_cp + std::to_string(count - 1) + ", bitte."));
        quadratic::drawNumber(state.view, n, 2, 0, 20 * w, y, common::kTextColour);
    } else {
        // At either end n stays, and the same picture is outlined and shown again.
        step(key, n, count);
    }
    const GalleryEntry& next = gallery[static_cast<std::size_t>(n)];
    std::string note;
    // This must come before outline, which converts through the window current at that moment.
    if (!inside(next.window, state.view.window)) note = showOverview(state);
    outline(state, next.window);
    quadratic::clearBottomBand();
    quadratic::drawText(state.view, "Ausschnitt für das folgende Bild Nr. "_cp + std::to_string(n), w, y,
                        common::kTextColour);
    // Written after the band has been cleared for the caption, which would otherwise wipe the note
    // out.
    if (!note.empty()) quadratic::showRefusal(state.view, note);
    // Takes back the outline colour before anything else is drawn.
    platform::setColour(1);
    (void)platform::readAnyKey();
}

// Shows entry n, takes a key and comes round again until m, or until the index has no entries. n
// is a copy, so the position reached here does not go back to the list.
void runViewer(EscapeTimeState& state, int n) {
    const auto& m = state.metrics;
    for (;;) {
        const Gallery gallery = readGallery();
        if (gallery.empty()) return;
        n = std::clamp(n, 0, static_cast<int>(gallery.size()) - 1);
        // Refers into this round's gallery, which has to live until the key has been handled.
        const GalleryEntry& entry = gallery[static_cast<std::size_t>(n)];
        // Set ahead of adoptEntry because the background depends on it: 0 for colour type f, 15
        // for the others.
        state.colourMode = entry.colourType == 'f';
        platform::setBackgroundColour(state.colourMode ? 0 : 15);
        platform::setColour(1);
        const auto picture = readEntryPicture(entry, n);
        // Adopted even when the picture is refused, so d and j still work with the entry's own
        // window, r and numits on the empty screen.
        adoptEntry(state, entry);
        if (picture.data) {
            showPicture(*picture.data);
        } else {
            showRefusedPicture(state, picture.refusal);
        }
        (void)platform::readAnyKey();
        quadratic::clearWideBottomBand();
        quadratic::drawText(
            state.view, "Bild Nummer "_cp + std::to_string(n) + "; Detail d,Julia j,weiter w,zurück z,neu n,Menu m"_cp,
            3 * m.charWidth, m.maxY - 2 * m.charHeight, common::kTextColour);
        state.pictureKey = common::readKeyFrom("djmnwz");
        switch (state.pictureKey) {
            case 'd': {
                quadratic::drawScale(state.view);
                DetailRect rect;
                quadratic::enterDetailRectangle(state.view, rect.left, rect.right, rect.bottom, rect.top,
                                                state.escapeRadius, state.maxIterations);
                drawApfel(state, rect, state.escapeRadius, state.maxIterations,
                          ApfelStyle{false, state.colourMode, true});
                // After d, as after j, the next round shows entry n again, and adoptEntry puts its
                // window, r and numits back in place of what was set meanwhile.
                break;
            }
            case 'j': juliaFromApfel(state, state.escapeRadius, state.maxIterations, state.juliaConstant); break;
            case 'm': return;
            // Only w, z and n get here; n changes by reference and the next round shows the new
            // entry.
            default: chooseNextPicture(state, state.pictureKey, n); break;
        }
    }
}

}  // namespace

void browseGallery(EscapeTimeState& state) {
    state.colourMode = false;
    const GalleryIndex index = readGalleryIndex();
    const Gallery& gallery = index.entries;
    // Without entries the graphics screen is never opened. A failed read gives its own reason;
    // otherwise an existing but empty index is told apart from a missing one.
    if (gallery.empty()) {
        platform::clearText();
        platform::lineEnd();
        if (!index.failure.empty())
            common::writeReportLine(index.failure);
        else
            writeLine(index.exists ? " Die Datei apar enthält noch keine Einträge: es ist kein Bild gespeichert."_cp
                                   : " Die Datei apar fehlt: es ist noch kein Bild gespeichert."_cp);
        if (index.cutShort) common::writeCutShortIndexNote("apar");
        writeLine(" Bilder speichert die Taste s im Apfelmännchen (Menupunkt a). Taste"_cp);
        (void)platform::readAnyKey(platform::KeyPrompt::shown);
        return;
    }
    // The list keeps to this one reading of the index, so count and n agree for the whole loop.
    const int count = static_cast<int>(gallery.size());
    int n = 0;
    // Any key but n will do as a start, so that the first pass shows entry 0 without asking for a
    // number.
    char key = 'w';
    bool firstPass = true;  // the note of an index cut short comes once
    do {
        key = listPass(gallery, n, key, firstPass && index.cutShort);
        firstPass = false;
        step(key, n, count);
    } while (key != 'p' && key != 's' && key != 'e');
    if (key == 'e') return;
    // No return follows: after the place has been shown, p goes on to the viewer just like s.
    if (key == 'p') showPlace(state, n);
    common::showGraphicsScreen();
    runViewer(state, n);
    common::showTextScreen();
}

// Marks the window of entry n on the picture of entry 0 with two lines across and two down, so
// that even a detail a few pixels wide is found where they cross. The program's window, r and
// numits stay as they were.
void showPlace(EscapeTimeState& state, int n) {
    const auto& m = state.metrics;
    const Gallery gallery = readGallery();
    if (gallery.empty()) return;
    n = std::clamp(n, 0, static_cast<int>(gallery.size()) - 1);
    const common::WorldWindow w0 = gallery.front().window;
    const common::WorldWindow& place = gallery[static_cast<std::size_t>(n)].window;
    common::showGraphicsScreen();
    const auto picture = readEntryPicture(gallery.front(), 0);
    if (!picture.data) {
        showRefusedPicture(state, picture.refusal);
        (void)platform::readAnyKey();
        return;
    }
    showPicture(*picture.data);
    platform::setColour(kOutlineColour);
    // Converted through the window of entry 0, whose picture is on the screen, and not through the
    // view's window, which may belong to another picture.
    const int top = common::worldToScreenY(w0.ymin, w0.ymax, place.ymax);
    const int bottom = common::worldToScreenY(w0.ymin, w0.ymax, place.ymin);
    const int left = common::worldToScreenX(w0.xmin, w0.xmax, place.xmin);
    const int right = common::worldToScreenX(w0.xmin, w0.xmax, place.xmax);
    // The lines run past the detail to one character cell from each screen edge.
    platform::line(m.charWidth, top, m.maxX - m.charWidth, top);
    platform::line(m.charWidth, bottom, m.maxX - m.charWidth, bottom);
    platform::line(left, m.charHeight, left, m.maxY - m.charHeight);
    platform::line(right, m.charHeight, right, m.maxY - m.charHeight);
    (void)platform::readAnyKey();
}

}  // namespace escapetime
