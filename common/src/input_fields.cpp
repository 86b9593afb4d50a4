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
// again. Whatever the field wrote (a value shown, a typed entry that may be
// longer than the field) is wiped before the value is shown again and at
// the end, so the row never shows a number the value does not hold: "-1e39"
// over a field that then shows "0.0" would otherwise leave "0.039".
// With `tooLarge`, an entry it holds ends the field with the value as it
// was; returns false then.
template <class Value, class Format, class Parse>
bool editNumber(int column, int row, Value& value, Format format, Parse parse, std::optional<std::size_t> wiped,
                bool (*tooLarge)(std::string_view) = nullptr) {
    bool taken = true;
    std::size_t used = 0;  // columns written from (column, row) and not yet wiped
    const auto wipeUsed = [&] {
        platform::setCursor(column, row);
        writeBlanks(used);
        used = 0;
    };
    for (;;) {
        wipeUsed();
        platform::setCursor(column, row);
        const std::string shown = format(value);
        platform::writeText(shown);
        used = shown.size();
        platform::setCursor(column, row);
        const char key = platform::readKey();
        if (static_cast<unsigned char>(key) == platform::kEnter) break;
        writeBlanks(wiped.value_or(shown.size()));
        platform::setCursor(column, row);
        const std::string entry = readEntry(key);
        used = std::max(used, entry.size());
        if (const auto parsed = parse(entry)) {
            value = *parsed;
            break;
        }
        if (tooLarge != nullptr && tooLarge(entry)) {
            taken = false;
            break;
        }
        value = 0;
    }
    wipeUsed();
    platform::setCursor(column, row);
    platform::writeText(format(value));
    return taken;
}

}  // namespace

void readRealField(int column, int row, int width, int decimals, double& value) {
    const auto format = [&](double v) { return platform::formatReal(v, width, decimals); };
    editNumber(column, row, value, format, parseReal, std::nullopt);
}

void readIntField(int column, int row, int width, std::int16_t& value) {
    const auto format = [&](std::int16_t v) { return platform::formatInt(v, width); };
    editNumber(column, row, value, format, parseInt16, static_cast<std::size_t>(std::max(width, 0)));
}

bool readRealFieldUnlessTooLarge(int column, int row, int width, int decimals, double& value) {
    const auto format = [&](double v) { return platform::formatReal(v, width, decimals); };
    return editNumber(column, row, value, format, parseReal, std::nullopt, isRealTooLarge);
}

bool readIntFieldUnlessTooLarge(int column, int row, int width, std::int16_t& value) {
    const auto format = [&](std::int16_t v) { return platform::formatInt(v, width); };
    return editNumber(column, row, value, format, parseInt16, static_cast<std::size_t>(std::max(width, 0)),
                      isIntegerTooLarge);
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

void readRealAtCursor(double& value, bool top, platform::PointAxis axis) {
    const int column = platform::cursorColumn();
    int row = platform::cursorRow();
    if (top && row > 4) row = 1;
    std::size_t failedColumns = 0;  // the longest failed line, still on the row
    for (;;) {
        platform::setCursor(column, row);
        const std::string line = platform::readLine(kLineLength, axis);
        if (const auto parsed = parseReal(line)) {
            value = *parsed;
            if (failedColumns > line.size()) {
                // What is left of a longer failed line goes, so the row shows
                // the number taken; the cursor stays where the line left it.
                const int afterColumn = platform::cursorColumn();
                const int afterRow = platform::cursorRow();
                platform::setCursor(column, row);
                platform::writeText(line);
                writeBlanks(failedColumns - line.size());
                platform::setCursor(afterColumn, afterRow);
            }
            return;
        }
        failedColumns = std::max(failedColumns, line.size());
        value = 0;
    }
}

}  // namespace common
