// Questions, status line and number entries over a picture.
#include "quadratic/picture_prompts.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/console_dialogue.hpp"
#include "common/input_fields.hpp"
#include "common/text_fit.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"

namespace quadratic {

using platform::literals::operator""_cp;

bool askYesNo(QuadraticView& view, platform::ScreenText question) {
    const common::ScreenMetrics& m = common::screenMetrics();
    // The suffix " (j/n) ?" adds 8 characters, so a question of up to 72 ends at column 80: "
    // akzeptabel" with its 11 starts at column 61. A longer question starts at column 0.
    const int column = std::max(0, 72 - static_cast<int>(question.size()));
    const int x = column * m.charWidth;
    const int y = m.maxY - 2 * m.charHeight;
    const FormProfile& form = view.profile();
    // Only the part from x rightwards is cleared, so values already drawn further left on the same
    // row stay readable while the question is asked.
    common::clearBox(x, y, m.maxX, m.maxY);
    drawText(view, std::string(question.bytes()) + " (j/n) ?", x, y,
             form.questionsInTextColour ? common::kTextColour : platform::colour());
    const bool yes = common::readKeyFrom("jn") == 'j';
    if (form.clearsAnsweredQuestion) common::clearBox(x, y, m.maxX, m.maxY);
    return yes;
}

// Up to the iteration count, each field starts where the one before ends: xmin at column 3 with
// width 10 puts the comma at 13, so changing a width means moving what follows. The function only
// draws; waiting for the key is left to the caller.
void drawStatusLine(QuadraticView& view, const common::WorldWindow& window, double r, std::int16_t numits, int colour) {
    const common::ScreenMetrics& m = common::screenMetrics();
    const int w = m.charWidth;
    const int y = m.maxY - 2 * m.charHeight;
    clearWideBottomBand();
    drawText(view, "x:", w, y, colour);
    drawNumber(view, window.xmin, 10, 7, 3 * w, y, colour);
    drawText(view, ",", 13 * w, y, colour);
    drawNumber(view, window.xmax, 10, 7, 14 * w, y, colour);
    drawText(view, ";y:", 24 * w, y, colour);
    drawNumber(view, window.ymin, 10, 7, 27 * w, y, colour);
    drawText(view, ",", 37 * w, y, colour);
    drawNumber(view, window.ymax, 10, 7, 38 * w, y, colour);
    drawText(view, ";r=", 48 * w, y, colour);
    drawNumber(view, r, 2, 0, 51 * w, y, colour);
    drawText(view, ";n=", 53 * w, y, colour);
    drawNumber(view, numits, 4, 0, 56 * w, y, colour);
    drawText(view, "weiter...Taste", 65 * w, y, colour);
}

void showRefusal(QuadraticView& view, platform::ScreenText reason) {
    const common::ScreenMetrics& m = common::screenMetrics();
    const int top = m.maxY - m.charHeight;
    // The pixels are saved only for the first refusal. A second save would store the message
    // itself, and clearRefusal would then bring that back instead of the picture.
    if (!view.refusalShown) {
        view.underRefusal.clear();
        for (int y = top; y <= m.maxY; ++y)
            for (int x = 0; x <= m.maxX; ++x)
                view.underRefusal.push_back(static_cast<std::uint8_t>(platform::getPixel(x, y)));
    }
    common::clearBox(0, top, m.maxX, m.maxY);
    // From the second column to the right edge; a longer reason ends in "...".
    const auto columns = static_cast<std::size_t>(std::max((m.maxX + 1) / m.charWidth - 1, 0));
    drawText(view, common::fitToColumns(reason, columns), m.charWidth, top, common::kTextColour);
    view.refusalShown = true;
}

// Puts back what showRefusal covered, and does nothing when no refusal is up. The loops must visit
// the pixels in the same row-by-row order as the save. Saved pixels of 0 are skipped, which relies
// on clearBox leaving 0 behind.
void clearRefusal(QuadraticView& view) {
    if (!view.refusalShown) return;
    const common::ScreenMetrics& m = common::screenMetrics();
    const int top = m.maxY - m.charHeight;
    common::clearBox(0, top, m.maxX, m.maxY);
    std::size_t at = 0;
    for (int y = top; y <= m.maxY; ++y)
        for (int x = 0; x <= m.maxX && at < view.underRefusal.size(); ++x, ++at)
            if (view.underRefusal[at] != 0) platform::putPixel(x, y, view.underRefusal[at]);
    view.refusalShown = false;
}

// Both bounds are inclusive. A line that gives no integer is refused like one out of range, and an
// empty reason asks again without a message.
long readIntegerInPicture(QuadraticView& view, long lo, long hi, platform::ScreenText reason) {
    for (;;) {
        const std::optional<long> typed = platform::readIntegerLine();
        if (typed && *typed >= lo && *typed <= hi) {
            clearRefusal(view);
            return *typed;
        }
        if (!reason.empty()) showRefusal(view, reason);
    }
}

double readRealInPicture(QuadraticView& view, const std::function<bool(double)>& accept, platform::ScreenText reason) {
    return readRealInPicture(view, platform::PointAxis::none, accept, reason);
}

// An empty accept takes the first value read. Taking a value also clears a refusal the caller put
// up itself: enterWindowCorners shows its own after the read, and the next read removes it before
// the new value is checked.
double readRealInPicture(QuadraticView& view, platform::PointAxis axis, const std::function<bool(double)>& accept,
                         platform::ScreenText reason) {
    if (axis != platform::PointAxis::none) common::setPointerWindow(view.window);
    for (;;) {
        // The field takes only numbers the stored format can hold, so the
        // value is finite.
        double value = 0;
        common::readRealAtCursor(value, false, axis);
        if (!accept || accept(value)) {
            clearRefusal(view);
            return value;
        }
        if (!reason.empty()) showRefusal(view, reason);
    }
}

// The limit is on the magnitude, so a negative radius such as -2 is taken as well.
double readEscapeRadius(QuadraticView& view) {
    return readRealInPicture(
        view, [](double r) { return std::abs(r) <= kMaxEscapeRadius; }, "Fluchtradius: höchstens 1000000000"_cp);
}

// The lower bound is the smallest std::int16_t, so zero and negative counts are accepted. The
// range check comes before the cast to 16 bits.
std::int16_t readIterationCount(QuadraticView& view) {
    return static_cast<std::int16_t>(
        readIntegerInPicture(view, -32768, kMaxIterations, "Iterationszahl: ganze Zahl bis 32766"));
}

}  // namespace quadratic
