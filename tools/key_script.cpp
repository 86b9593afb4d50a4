// Key scripts from the command line, and the programs they are run by.
#include "key_script.hpp"

#include <charconv>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/device.hpp"
#include "platform/run.hpp"

namespace fractal_tools {

namespace {

// Whether every character of the UTF-8 text has a code page 437 form
// (toCp437 turns the others into '?').
bool representable(std::string_view utf8, const std::string& bytes) {
    std::size_t questionMarks = 0;
    for (const char c : utf8) questionMarks += c == '?' ? 1 : 0;
    std::size_t converted = 0;
    for (const char c : bytes) converted += c == '?' ? 1 : 0;
    return converted == questionMarks;
}

// from_chars stops at the first character that does not fit, so `end` must reach the end of the
// text: "12a" is refused, and so is a number too large for int. A minus sign passes here and is
// left to the caller's range check.
bool wholeNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::optional<std::string> keysFromScript(std::string_view script, std::string* why) {
    const auto refuse = [why](std::string reason) -> std::optional<std::string> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    const std::string forms = "(ein Rückstrich nur als \\r, \\e, \\b, \\\\ oder \\mX,Y;)";
    std::string text;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\n') {
            text += '\r';
            continue;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // Moves on to the character after the backslash, which the switch reads; the test keeps a
        // final backslash from reading past the script.
        if (++i == script.size()) return refuse("die Tasten enden mit einem Rückstrich " + forms);
        switch (script[i]) {
            case 'r': text += '\r'; break;
            case 'e': text += '\x1b'; break;
            case 'b': text += '\b'; break;
            case '\\': text += '\\'; break;
            case 'm': {
                const std::size_t end = script.find(';', i);
                // In "\m10,20;" `i` stands on the 'm', so end - i - 1 characters give "10,20".
                // Without a ';' the rest of the script is taken, to be quoted in the refusal.
                const std::string_view point =
                    script.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
                const std::size_t comma = point.find(',');
                int x = 0, y = 0;
                // A second comma falls into the Y part: "1,2,3" leaves "2,3", which is no whole
                // number.
                if (end == std::string_view::npos || comma == std::string_view::npos ||
                    !wholeNumber(point.substr(0, comma), x) || !wholeNumber(point.substr(comma + 1), y))
                    return refuse("ein Mausklick wird als \\mX,Y; mit zwei ganzen Zahlen geschrieben, nicht \"\\m" +
                                  std::string(point) + (end == std::string_view::npos ? "" : ";") + "\"");
                if (x < 0 || x > platform::kMaxX || y < 0 || y > platform::kMaxY)
                    return refuse("der Mausklick \"\\m" + std::string(point) +
                                  ";\" liegt außerhalb des Bildschirms (X von 0 bis " +
                                  std::to_string(platform::kMaxX) + ", Y von 0 bis " + std::to_string(platform::kMaxY) +
                                  ")");
                text += platform::scriptClick(x, y);
                // The loop's own ++i then steps past the ';'.
                i = end;
                break;
            }
            default: {
                // The whole character after the backslash, also when it is more than a byte.
                std::size_t after = i + 1;
                while (after < script.size() && (static_cast<unsigned char>(script[after]) & 0xC0u) == 0x80u) ++after;
                // `after` has skipped the UTF-8 continuation bytes, so a two-byte "ä" is quoted
                // whole and not cut in half.
                return refuse("die Tasten enthalten \"\\" + std::string(script.substr(i, after - i)) +
                              "\", das keine Taste ist " + forms);
            }
        }
    }
    std::string keys = platform::toCp437(text);
    if (!representable(text, keys))
        return refuse("die Tasten enthalten ein Zeichen, das keine Taste der Programme ist");
    return keys;
}

// The loop variable is a reference, so the pointer returned leads into the table itself and not to
// a copy that ends with the loop.
const fractal::SuiteProgram* findProgram(std::string_view name) {
    for (const auto& program : fractal::programTable) {
        if (program.name == name) return &program;
    }
    return nullptr;
}

std::string programNames(std::string_view separator) {
    std::string names;
    for (const auto& program : fractal::programTable) {
        if (!names.empty()) names += separator;
        names += program.name;
    }
    return names;
}

}  // namespace fractal_tools
