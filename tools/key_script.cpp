// Key scripts from the command line, and the programs they are run by.
#include "key_script.hpp"

#include <charconv>

#include "platform/cp437.hpp"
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

bool wholeNumber(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::optional<std::string> keysFromScript(std::string_view script) {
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
        if (++i == script.size()) return std::nullopt;
        switch (script[i]) {
            case 'r': text += '\r'; break;
            case 'e': text += '\x1b'; break;
            case 'b': text += '\b'; break;
            case '\\': text += '\\'; break;
            case 'm': {
                const std::size_t end = script.find(';', i);
                if (end == std::string_view::npos) return std::nullopt;
                const std::string_view point = script.substr(i + 1, end - i - 1);
                const std::size_t comma = point.find(',');
                int x = 0, y = 0;
                if (comma == std::string_view::npos || !wholeNumber(point.substr(0, comma), x) ||
                    !wholeNumber(point.substr(comma + 1), y))
                    return std::nullopt;
                text += platform::scriptClick(x, y);
                i = end;
                break;
            }
            default: return std::nullopt;
        }
    }
    std::string keys = platform::toCp437(text);
    if (!representable(text, keys)) return std::nullopt;
    return keys;
}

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
