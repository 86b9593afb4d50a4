// The 80x25 text console on the device's text buffer.
#include "platform/console.hpp"

#include <algorithm>
#include <cstring>

#include "platform/device.hpp"

namespace platform {

namespace {

void scrollUp(TextBuffer& text) {
    // Rows 2 to 25 move up by one, 80 * 24 = 1920 bytes; source and destination overlap, so this
    // must be memmove, not memcpy.
    std::memmove(text.cells.data(), text.cells.data() + kTextColumns,
                 static_cast<std::size_t>(kTextColumns) * (kTextRows - 1));
    std::fill(text.cells.end() - kTextColumns, text.cells.end(), static_cast<std::uint8_t>(' '));
}

void nextRow(TextBuffer& text) {
    text.cursorColumn = 1;
    if (text.cursorRow == kTextRows) {
        scrollUp(text);
    } else {
        ++text.cursorRow;
    }
}

// Stores every byte as a cell, control codes included: a 13 or 10 breaks no row, only nextRow
// does. The wrap is immediate, so filling column 80 of row 25 scrolls at once and the cursor never
// rests beyond column 80.
void put(TextBuffer& text, std::uint8_t byte) {
    text.at(text.cursorColumn, text.cursorRow) = byte;
    if (text.cursorColumn == kTextColumns) {
        nextRow(text);
    } else {
        ++text.cursorColumn;
    }
}

}  // namespace

void clearText() {
    Device& d = device();
    d.text.cells.fill(' ');
    d.text.cursorColumn = 1;
    d.text.cursorRow = 1;
    d.tick();
}

void setCursor(int column, int row) {
    TextBuffer& text = device().text;
    // Keeps the cursor in the range put relies on: setCursor(0, 30) gives column 1, row 25.
    text.cursorColumn = std::clamp(column, 1, kTextColumns);
    text.cursorRow = std::clamp(row, 1, kTextRows);
}

int cursorColumn() { return device().text.cursorColumn; }

int cursorRow() { return device().text.cursorRow; }

void writeText(ScreenText text) {
    Device& d = device();
    // The device gets the text whole here; writeChar passes no such note.
    d.noteText(text.bytes());
    for (const char c : text.bytes()) put(d.text, static_cast<std::uint8_t>(c));
    d.tick();
}

void writeChar(char byte) {
    Device& d = device();
    put(d.text, static_cast<std::uint8_t>(byte));
    d.tick();
}

// After a text that ended in column 80 the cursor has already wrapped, so this leaves a blank row.
void lineEnd() {
    Device& d = device();
    nextRow(d.text);
    d.tick();
}

void writeInt(long value, int width) { writeText(formatInt(value, width)); }

void writeReal(double value, int width, int decimals) { writeText(formatReal(value, width, decimals)); }

}  // namespace platform
