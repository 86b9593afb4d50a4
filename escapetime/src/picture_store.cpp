#include "escapetime/picture_store.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "common/text_fit.hpp"
#include "escapetime/apfel_explorer.hpp"
#include "escapetime/picture_files.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace escapetime {
namespace {

using namespace platform::literals;

// True when the picture file of number k may be written: there is none, or
// an intact entry of "apar" names it; otherwise the user is asked.
bool mayWritePicture(EscapeTimeState& state, const GalleryIndex& index, int k) {
    const std::string name = galleryEntryName(k);
    struct stat info {};
    if (::lstat(platform::fromCp437(name + "dat").c_str(), &info) != 0) return true;
    for (const GalleryEntry& entry : index.entries)
        if (entry.name == name) return true;
    quadratic::clearWideBottomBand();
    const int y = state.metrics.maxY - 2 * state.metrics.charHeight;
    quadratic::drawText(state.view, name + "dat gibt es schon, kein Eintrag in apar nennt es. Ersetzen (j/n)?",
                        state.metrics.charWidth, y, common::kTextColour);
    return common::readKeyFrom("jn") == 'j';
}

// The number under which the detail is stored: the count of entries is
// offered; n asks for a number up to the count until one is accepted. A
// picture file that no entry names is replaced only when the user says so
// (else the number is asked again).
int chooseStoreNumber(EscapeTimeState& state, const GalleryIndex& index) {
    auto& view = state.view;
    const int count = static_cast<int>(index.entries.size());
    const int w = state.metrics.charWidth;
    const int y = state.metrics.maxY - 2 * state.metrics.charHeight;
    quadratic::drawText(view, "Speicherung unter Dateinummer "_cp + std::to_string(count) + " (j/n)?", w, y,
                        common::kTextColour);
    state.lastKey = common::readKeyFrom("jn");
    int k = count;
    if (state.lastKey == 'j' && mayWritePicture(state, index, k)) return k;
    for (;;) {
        do {
            quadratic::clearWideBottomBand();
            quadratic::drawText(view, "Eingabe der Dateinummer:", w, y, common::kTextColour);
            k = static_cast<int>(quadratic::readIntegerInPicture(view, 0, count));
            quadratic::drawText(view, "akzeptabel (j/n)?", 26 * w, y, common::kTextColour);
        } while (common::readKeyFrom("jn") != 'j');
        if (mayWritePicture(state, index, k)) return k;
    }
}

// A store that failed: its reason in the bottom band until a key, broken
// between words onto the prompt row when it is longer than a row (what does
// not fit the two rows ends in "..."); then the band as it was (the caller
// draws its prompt again).
void tellFailure(EscapeTimeState& state, const std::string& failure) {
    const std::string line = failure.substr(!failure.empty() && failure.front() == ' ' ? 1 : 0);
    const auto& m = state.metrics;
    const auto columns = static_cast<std::size_t>(std::max((m.maxX + 1) / m.charWidth - 1, 0));
    const std::vector<std::string> rows = common::wrapToRows(line, columns, 2);
    if (rows.size() > 1) {
        quadratic::clearWideBottomBand();
        quadratic::drawText(state.view, rows.front(), m.charWidth, m.maxY - 2 * m.charHeight, common::kTextColour);
    }
    quadratic::showRefusal(state.view, rows.back());
    (void)platform::readAnyKey();
    quadratic::clearRefusal(state.view);
}

}  // namespace

void storeDetail(EscapeTimeState& state, const common::WorldWindow& window, double r, std::int16_t numits,
                 bool colourMode) {
    quadratic::clearWideBottomBand();
    const GalleryIndex index = readGalleryIndex();
    if (!index.failure.empty()) {
        tellFailure(state, index.failure);
        return;
    }
    const int k = chooseStoreNumber(state, index);
    quadratic::drawStatusLine(state.view, window, r, numits, common::kTextColour);
    GalleryEntry entry;
    entry.name = galleryEntryName(k);
    entry.colourType = colourMode ? 'f' : 'e';
    entry.window = window;
    entry.escapeRadius = r;
    entry.maxIterations = numits;
    entry.start = EscapeTimeState::zeroStart;
    if (const auto failure = storeGalleryPicture(k, entry, capturePicture())) tellFailure(state, *failure);
}

bool saveOverview(EscapeTimeState& state, const std::string& name, const common::WorldWindow& window) {
    const auto failure = storeOverviewFiles(name, capturePicture(), window);
    if (failure) tellFailure(state, *failure);
    return !failure;
}

// Both files are read before anything is shown, so a refusal leaves screen and window as they
// were.
std::string loadOverview(EscapeTimeState& state, const std::string& name) {
    const auto window = readWindowFile(name + "par");
    if (!window.data) return window.refusal;
    const auto picture = readPictureFile(name + "dat");
    if (!picture.data) return picture.refusal;
    showPicture(*picture.data);
    quadratic::setWindow(state.view, *window.data);
    return {};
}

std::string showOverview(EscapeTimeState& state) {
    const std::string refusal = loadOverview(state, kOverviewName);
    if (refusal.empty()) return refusal;
    quadratic::applyWindowPreset(state.view, 'a');
    platform::setBackgroundColour(15);
    platform::setColour(1);
    plotApfel(state, kStartRectangle, state.escapeRadius, state.maxIterations, ApfelStyle{true, false, false});
    // What was done is told in full; the reason before it gives way.
    const std::string done = " Übersicht neu berechnet."_cp;
    const auto& m = state.metrics;
    const auto columns = static_cast<std::size_t>(std::max((m.maxX + 1) / m.charWidth - 1, 0));
    return common::fitToColumns(refusal, columns > done.size() ? columns - done.size() : 0) + done;
}

}  // namespace escapetime
