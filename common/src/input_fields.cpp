// Positioned input fields on the text console.
//
// The console has no line buffer between reads, so the steps "discard
// pending console input" have nothing to do: keys typed ahead stay keys.
#include "common/input_fields.hpp"

#include <algorithm>

#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace common {

namespace {

constexpr std::size_t kLineLength = 255;

void writeBlanks(std::size_t count) { platform::writeText(std::string(count, ' ')); }

// A key other than Enter opens a new entry: the key is its first character.
// Control keys (Backspace, Escape, ...) start an empty entry instead of
// being echoed as symbols.
std::string readEntry(char firstKey) {
    std::string entry;
    if (static_cast<unsigned char>(firstKey) >= 32) {
        platform::writeChar(firstKey);
        entry.push_back(firstKey);
    }
    entry += platform::readLine(kLineLength);
    return entry;
}

}  // namespace

void readRealField(int column, int row, int width, int decimals, double& value) {
    std::string shown;
    for (;;) {
        platform::setCursor(column, row);
        shown = platform::formatReal(value, width, decimals);
        platform::writeText(shown);
        platform::setCursor(column, row);
        const char key = platform::readKey();
        if (static_cast<unsigned char>(key) == platform::kEnter) break;
        writeBlanks(shown.size());
        platform::setCursor(column, row);
        shown = readEntry(key);
        if (const auto parsed = parseReal(shown)) {
            value = *parsed;
            break;
        }
        value = 0;
    }
    platform::setCursor(column, row);
    writeBlanks(shown.size());
    platform::setCursor(column, row);
    platform::writeText(platform::formatReal(value, width, decimals));
}

void readIntField(int column, int row, int width, std::int16_t& value) {
    for (;;) {
        platform::setCursor(column, row);
        platform::writeText(platform::formatInt(value, width));
        platform::setCursor(column, row);
        const char key = platform::readKey();
        if (static_cast<unsigned char>(key) == platform::kEnter) break;
        writeBlanks(static_cast<std::size_t>(std::max(width, 0)));
        platform::setCursor(column, row);
        if (const auto parsed = parseInt16(readEntry(key))) {
            value = *parsed;
            break;
        }
        value = 0;
    }
    platform::setCursor(column, row);
    platform::writeText(platform::formatInt(value, width));
}

void readTextField(int column, int row, std::string& text) {
    platform::setCursor(column, row);
    platform::writeText(text);
    platform::setCursor(column, row);
    const std::string typed = platform::readLine(kLineLength);
    const std::size_t wiped = std::max(text.size(), typed.size());
    if (!typed.empty()) text = typed;
    platform::setCursor(column, row);
    writeBlanks(wiped);
    platform::setCursor(column, row);
    platform::writeText(text);
}

void readRealAtCursor(double& value, bool top) {
    const int column = platform::cursorColumn();
    int row = platform::cursorRow();
    if (top && row > 4) row = 1;
    for (;;) {
        platform::setCursor(column, row);
        if (const auto parsed = parseReal(platform::readLine(kLineLength))) {
            value = *parsed;
            return;
        }
        value = 0;
    }
}

}  // namespace common
