#include "escapetime/picture_store.hpp"

#include "common/console_dialogue.hpp"
#include "common/screen.hpp"
#include "escapetime/apfel_explorer.hpp"
#include "escapetime/picture_files.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "quadratic/picture_prompts.hpp"
#include "quadratic/window_presets.hpp"

namespace escapetime {
namespace {

using namespace platform::literals;

// The number under which the detail is stored: the count of entries is
// offered; n asks for a number up to the count until one is accepted.
int chooseStoreNumber(EscapeTimeState& state, int count) {
    auto& view = state.view;
    const int w = state.metrics.charWidth;
    const int y = state.metrics.maxY - 2 * state.metrics.charHeight;
    quadratic::drawText(view, "Speicherung unter Dateinummer "_cp + std::to_string(count) + " (j/n)?", w, y,
                        common::kTextColour);
    state.lastKey = common::readKeyFrom("jn");
    if (state.lastKey == 'j') return count;
    int k = count;
    do {
        quadratic::clearWideBottomBand();
        quadratic::drawText(view, "Eingabe der Dateinummer:", w, y, common::kTextColour);
        k = static_cast<int>(quadratic::readIntegerInPicture(view, 0, count));
        quadratic::drawText(view, "akzeptabel (j/n)?", 26 * w, y, common::kTextColour);
    } while (common::readKeyFrom("jn") != 'j');
    return k;
}

}  // namespace

void storeDetail(EscapeTimeState& state, const common::WorldWindow& window, double r, std::int16_t numits,
                 bool colourMode) {
    quadratic::clearWideBottomBand();
    const int count = static_cast<int>(readGallery().size());
    const int k = chooseStoreNumber(state, count);
    quadratic::drawStatusLine(state.view, window, r, numits, common::kTextColour);
    GalleryEntry entry;
    entry.name = galleryEntryName(k);
    entry.colourType = colourMode ? 'f' : 'e';
    entry.window = window;
    entry.escapeRadius = r;
    entry.maxIterations = numits;
    entry.start = EscapeTimeState::zeroStart;
    // The picture first: an entry never names a picture that is not complete.
    writePictureFile(entry.name + "dat", capturePicture());
    writeGalleryEntry(k, entry);
}

void saveOverview(const std::string& name, const common::WorldWindow& window) {
    writePictureFile(name + "dat", capturePicture());
    writeWindowFile(name + "par", window);
}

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
    return refusal + " Übersicht neu berechnet."_cp;
}

}  // namespace escapetime
