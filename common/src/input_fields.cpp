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

// The cycle of the number fields: show the value, Enter keeps it, any other
// key wipes `wiped` columns (all of the shown text when empty) and starts an
// entry; an entry that does not parse makes the value 0 and the field starts
// again. Returns the text last shown or typed.
template <class Value, class Format, class Parse>
std::string editNumber(int column, int row, Value& value, Format format, Parse parse,
                       std::optional<std::size_t> wiped) {
    std::string shown;
    for (;;) {
        platform::setCursor(column, row);
        shown = format(value);
        platform::writeText(shown);
        platform::setCursor(column, row);
        const char key = platform::readKey();
        if (static_cast<unsigned char>(key) == platform::kEnter) break;
        writeBlanks(wiped.value_or(shown.size()));
        platform::setCursor(column, row);
        shown = readEntry(key);
        if (const auto parsed = parse(shown)) {
            value = *parsed;
            break;
        }
        value = 0;
    }
    return shown;
}

}  // namespace

void readRealField(int column, int row, int width, int decimals, double& value) {
    const auto format = [&](double v) { return platform::formatReal(v, width, decimals); };
    const std::string shown = editNumber(column, row, value, format, parseReal, std::nullopt);
    platform::setCursor(column, row);
    writeBlanks(shown.size());
    platform::setCursor(column, row);
    platform::writeText(format(value));
}

void readIntField(int column, int row, int width, std::int16_t& value) {
    const auto format = [&](std::int16_t v) { return platform::formatInt(v, width); };
    editNumber(column, row, value, format, parseInt16, static_cast<std::size_t>(std::max(width, 0)));
    platform::setCursor(column, row);
    platform::writeText(format(value));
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
