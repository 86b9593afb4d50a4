// The notices of a run, on the text console.
#include "console/notice_screen.hpp"

#include <cstdlib>
#include <iostream>

#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"

namespace platform {

namespace {

// The rows of a paragraph in code page 437, each at most `width` bytes,
// broken at the last blank that fits (a word longer than a row is cut).
std::vector<std::string> brokenRows(const std::string& bytes, std::size_t width) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < bytes.size()) {
        if (bytes.size() - start <= width) {
            rows.push_back(bytes.substr(start));
            break;
        }
        std::size_t cut = bytes.rfind(' ', start + width);
        if (cut == std::string::npos || cut <= start) cut = start + width;
        rows.push_back(bytes.substr(start, cut - start));
        start = cut;
        while (start < bytes.size() && bytes[start] == ' ') ++start;
    }
    return rows;
}

}  // namespace

void showNotice(const std::vector<std::string>& paragraphs, std::string_view keyLine, bool toStandardError) {
    constexpr std::size_t kWidth = kTextColumns - 1;
    std::vector<std::string> rows;
    for (const std::string& paragraph : paragraphs) {
        rows.emplace_back();
        for (std::string& row : brokenRows(toCp437(paragraph), kWidth)) rows.push_back(std::move(row));
        if (toStandardError) std::cerr << paragraph << '\n';
    }
    if (toStandardError) std::cerr.flush();
    // Room for the blank row and the key line below.
    if (rows.size() > static_cast<std::size_t>(kTextRows) - 2) rows.resize(static_cast<std::size_t>(kTextRows) - 2);
    rows.emplace_back();
    rows.push_back(toCp437(keyLine));
    showText();
    clearText();
    int textRow = 1;
    for (const std::string& row : rows) {
        setCursor(2, textRow++);
        writeText(row);
    }
    setCursor(static_cast<int>(rows.back().size()) + 3, textRow - 1);
}

std::vector<std::string> noticeParagraphs(std::string_view text) {
    std::vector<std::string> paragraphs;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(' ') != std::string_view::npos) paragraphs.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return paragraphs;
}

void tellLauncherNotice() {
    const char* notice = std::getenv(kLauncherNoticeVariable);
    if (notice == nullptr) return;
    const std::vector<std::string> paragraphs = noticeParagraphs(notice);
    ::unsetenv(kLauncherNoticeVariable);
    if (paragraphs.empty()) return;
    showNotice(paragraphs, "Weiter mit einer Taste.", false);
    (void)readAnyKey(KeyPrompt::shown);
    // That key was no key of the program: its recipe begins after it.
    device().readKeys.clear();
}

}  // namespace platform
