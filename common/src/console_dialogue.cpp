/*
 * Writes console texts broken between words and repeats questions until the answer is acceptable.
 * Text output goes through writeWrapped, which starts from the console cursor and so continues a
 * partly filled row. The number questions edit the caller's value in place, so a refused entry is
 * what the next round starts from.
 */
#include "common/console_dialogue.hpp"

#include <cmath>

#include "common/input_fields.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/device.hpp"  // kTextColumns
#include "platform/keyboard.hpp"

namespace common {

void writeWrapped(platform::ScreenText text) {
    const std::string_view bytes = text.bytes();
    auto column = static_cast<std::size_t>(platform::cursorColumn() - 1);
    std::size_t at = 0;
    while (at < bytes.size()) {
        // Searching from at + 1 keeps a blank with the word after it and guarantees progress: "ab
        // cd" is written as "ab", then " cd".
        std::size_t end = bytes.find(' ', at + 1);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view word = bytes.substr(at, end - at);  // with its leading blank
        // A word that exactly fills the row stays on it. At column 0 no line end is made, so an
        // overlong word leaves no empty row before it.
        if (column > 0 && column + word.size() > static_cast<std::size_t>(platform::kTextColumns)) {
            platform::lineEnd();
            column = 0;
        }
        platform::writeText(platform::screenBytes(word));
        column = static_cast<std::size_t>(platform::cursorColumn() - 1);
        at = end;
    }
}

void writeLine(platform::ScreenText text) {
    writeWrapped(text);
    platform::lineEnd();
}

void writeCutShortIndexNote(std::string_view file) {
    using platform::literals::operator""_cp;
    writeLine(" Die Datei "_cp + std::string(file) +
              " ist unvollständig: der letzte Eintrag ist abgeschnitten und wird beim nächsten Speichern entfernt."_cp);
}

char readKeyFrom(std::string_view allowed) {
    for (;;) {
        const char key = platform::readKey();
        if (allowed.find(key) != std::string_view::npos) return key;
    }
}

bool answeredYes(platform::ScreenText question) {
    writeLine(question);
    return readKeyFrom("jn") == 'j';
}

void readIntFieldAtCursor(int width, std::int16_t& value, const std::function<bool(std::int16_t)>& accept) {
    // Taken once before the loop, so each repeat uses the same field position.
    const int column = platform::cursorColumn();
    const int row = platform::cursorRow();
    do {
        readIntField(column, row, width, value);
    } while (!accept(value));
}

void readRealFieldAtCursor(int width, int decimals, double& value, const std::function<bool(double)>& accept) {
    const int column = platform::cursorColumn();
    const int row = platform::cursorRow();
    do {
        // Finiteness is tested first, so accept never receives NaN or an infinity.
        readRealField(column, row, width, decimals, value);
    } while (!std::isfinite(value) || !accept(value));
}

// Both bounds are allowed values; with lo > hi nothing passes and the question never ends.
void readIntInRange(int width, std::int16_t& value, int lo, int hi) {
    readIntFieldAtCursor(width, value, [lo, hi](std::int16_t v) { return v >= lo && v <= hi; });
}

void readRealInRange(int width, int decimals, double& value, double lo, double hi) {
    readRealFieldAtCursor(width, decimals, value, [lo, hi](double v) { return v >= lo && v <= hi; });
}

}  // namespace common
