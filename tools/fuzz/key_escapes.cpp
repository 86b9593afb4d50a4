/*
 * Turns key strings into printable text and back, so that the keys of a report can be typed on a
 * command line. Reading what escapedKeys wrote gives the same bytes again. The reader takes more
 * than the writer makes, such as upper-case hex digits and raw bytes, but one malformed backslash
 * form refuses the whole text.
 */
#include "key_fuzz/key_escapes.hpp"

#include <cstdio>

namespace key_fuzz {

namespace {

// -1 marks a character that is no hex digit, signs and spaces among them.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string escapedKeys(std::string_view keys) {
    std::string text;
    for (const char key : keys) {
        // Where char is signed, byte 0xff would be -1 and print as ffffffff; the unsigned value
        // gives ff.
        const auto byte = static_cast<unsigned char>(key);
        if (key == '\r') {
            text += "\\r";
        } else if (key == '\b') {
            text += "\\b";
        } else if (key == '\\') {
            text += "\\\\";
        } else if (key == '"') {
            text += "\\\"";
        } else if (byte >= 32 && byte < 127) {
            text += key;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            text += code;  // always two digits: a hex digit after it is a key of its own
        }
    }
    return text;
}

std::optional<std::string> unescapedKeys(std::string_view text) {
    std::string keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            keys += text[i];
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
            case 'r': keys += '\r'; break;
            case 'b': keys += '\b'; break;
            case '\\': keys += '\\'; break;
            case '"': keys += '"'; break;
            case 'x': {
                // `i` stands on the x and both digits must exist. In \x4, `i` is 1 and the size 3,
                // so 1 + 2 reaches the end and the text is refused.
                if (i + 2 >= text.size()) return std::nullopt;
                const int high = hexDigit(text[i + 1]);
                const int low = hexDigit(text[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                // For \x1b this is 1 * 16 + 11 = 27.
                keys += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return keys;
}

}  // namespace key_fuzz
