#include "generator/console_dialogue.hpp"

#include <cmath>

#include "common/input_fields.hpp"
#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace generator {

char readKeyFrom(std::string_view allowed) {
    for (;;) {
        const char key = platform::readKey();
        if (allowed.find(key) != std::string_view::npos) return key;
    }
}

void writeLine(std::string_view bytes) {
    platform::writeText(bytes);
    platform::lineEnd();
}

bool answeredYes(std::string_view question) {
    writeLine(question);
    return readKeyFrom("jn") == 'j';
}

void readIntFieldAtCursor(int width, std::int16_t& value, const std::function<bool(std::int16_t)>& accept) {
    const int column = platform::cursorColumn();
    const int row = platform::cursorRow();
    do {
        common::readIntField(column, row, width, value);
    } while (!accept(value));
}

void readRealFieldAtCursor(int width, int decimals, double& value, const std::function<bool(double)>& accept) {
    const int column = platform::cursorColumn();
    const int row = platform::cursorRow();
    do {
        common::readRealField(column, row, width, decimals, value);
    } while (!std::isfinite(value) || !accept(value));
}

void readCoordinatePair(std::string_view name, int i, NodeRecord& point) {
    auto readCoordinate = [&](std::string_view index, double& value) {
        platform::writeText(" ");
        platform::writeText(name);
        platform::writeText("[");
        platform::writeInt(i);
        platform::writeText(index);
        readRealFieldAtCursor(4, 2, value, [](double) { return true; });
        platform::lineEnd();
    };
    readCoordinate(",1] = ", point.x);
    readCoordinate(",2] = ", point.y);
}

}  // namespace generator
