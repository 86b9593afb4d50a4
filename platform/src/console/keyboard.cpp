// Key reads and the echoed line read of the text console.
#include "platform/keyboard.hpp"

#include <cstdint>
#include <limits>

#include "console/pointer_internal.hpp"
#include "platform/console.hpp"
#include "platform/device.hpp"
#include "platform/progress.hpp"

namespace platform {

namespace {

// Every key read: the work before it has ended, and a click that answered a
// point question counts only for the next question of the same point.
char readKeyFor(Device& d, KeyWaitState wait) {
    endProgress();
    if (!d.lineEdit.active || d.lineEdit.axis == PointAxis::none) detail::forgetClick(d);
    d.keyWait = wait;
    if (d.keys.empty()) {
        // Show everything drawn so far before blocking.
        d.refreshNow();
        d.awaitingKey = true;
        while (d.keys.empty()) d.backend().waitForKey(d);
        d.awaitingKey = false;
    }
    const std::uint8_t key = d.keys.front();
    d.keys.pop_front();
    d.keyWait = {};
    d.readKeys.push_back(static_cast<char>(key));
    return static_cast<char>(key);
}

}  // namespace

char readKey() { return readKeyFor(device(), {}); }

char readAnyKey(KeyPrompt prompt) { return readKeyFor(device(), {true, prompt == KeyPrompt::shown}); }

bool keyWaiting() {
    Device& d = device();
    // A polling loop that draws nothing still lets the window refresh.
    d.tick();
    return d.backend().keyWaiting(d);
}

bool escapeTyped() {
    Device& d = device();
    if (!d.backend().takeEscape(d)) return false;
    d.readKeys.push_back(static_cast<char>(kEscape));
    return true;
}

void discardTypedAhead() {
    Device& d = device();
    d.backend().discardTypedAhead(d);
}

namespace {

// Backspace: the cursor steps back one cell (to column 80 of the row above
// when it stands in column 1) and that cell is blanked.
void eraseLastEcho(TextBuffer& text) {
    if (text.cursorColumn > 1) {
        --text.cursorColumn;
    } else if (text.cursorRow > 1) {
        text.cursorColumn = kTextColumns;
        --text.cursorRow;
    } else {
        return;  // the echo has scrolled off the top
    }
    text.at(text.cursorColumn, text.cursorRow) = ' ';
}

}  // namespace

// While the line is read, device().lineEdit holds the typed text, so the
// window can show it over a picture. If the run ends inside the read (the
// window closes, a script runs out), the state is left as it was: the
// device then shows the line that was being typed.
std::string readLine(std::size_t maxLength, PointAxis axis) {
    Device& d = device();
    d.lineEdit.active = true;
    d.lineEdit.text.clear();
    d.lineEdit.axis = axis;
    if (axis != PointAxis::none) {
        detail::beginPointQuestion(d, axis);
        d.backend().pointQuestionChanged(d);
    }
    std::string& line = d.lineEdit.text;
    for (;;) {
        const auto key = static_cast<std::uint8_t>(readKey());
        if (key == kEnter) break;
        if (key == kBackspace) {
            if (!line.empty()) {
                line.pop_back();
                eraseLastEcho(d.text);
            }
        } else if (key >= 32 && line.size() < maxLength) {
            line.push_back(static_cast<char>(key));
            writeChar(static_cast<char>(key));
        }
    }
    lineEnd();
    std::string result = std::move(line);
    d.lineEdit.active = false;
    d.lineEdit.text.clear();
    if (axis != PointAxis::none) {
        d.lineEdit.axis = PointAxis::none;
        d.backend().pointQuestionChanged(d);
    }
    return result;
}

std::optional<long> readIntegerLine() {
    const std::string line = readLine();
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    const std::size_t digitsStart = i;
    long long magnitude = 0;
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        magnitude = magnitude * 10 + (line[i] - '0');
        if (magnitude > kLimit) return std::nullopt;
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i != line.size()) return std::nullopt;
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<long>(value);
}

}  // namespace platform
