// Recipes of pictures: the keys a program read as a key script, and the
// question it waits at.
#include "platform/recipe.hpp"

#include <algorithm>
#include <charconv>

#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace platform {

namespace {

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Cells holding 0 become blanks, so `trimmed`, which strips blanks only, drops them at both ends
// and an untouched row comes back empty. The result is still code page 437, not UTF-8.
std::string textRow(const TextBuffer& text, int row) {
    std::string bytes;
    for (int column = 1; column <= kTextColumns; ++column) {
        const std::uint8_t cell = text.at(column, row);
        bytes.push_back(static_cast<char>(cell == 0 ? ' ' : cell));
    }
    return trimmed(bytes);
}

}  // namespace

// The backslash is doubled so that a typed one can't be mistaken for the start of an escape: the
// keys a, \, Enter give a\\\r. Bytes without a case of their own are written as UTF-8, so 0x84
// becomes ä.
std::string keyScriptOf(std::string_view keys) {
    std::string script;
    for (const char c : keys) {
        switch (static_cast<std::uint8_t>(c)) {
            case kEnter: script += "\\r"; break;
            case kEscape: script += "\\e"; break;
            case kBackspace: script += "\\b"; break;
            case '\\': script += "\\\\"; break;
            // These two keys leave no trace in the script; the default branch would write them as
            // ☺ and ☻.
            case 1:
            case 2: break;
            default: script += fromCp437(std::string_view(&c, 1));
        }
    }
    return script;
}

Recipe recipeOf(const Device& device, std::string_view program) {
    Recipe recipe{std::string(program), keyScriptOf(device.readKeys), std::nullopt, device.clockReadings};
    // `awaitingKey` is set only while a key read blocks on an empty queue, so a recipe taken at
    // another time has no `waiting`. An empty prompt still sets it, to an empty string.
    if (device.awaitingKey) recipe.waiting = fromCp437(waitingPrompt(device));
    return recipe;
}

std::string clockText(std::span<const std::uint64_t> readings) {
    std::string text;
    for (const std::uint64_t ms : readings) {
        if (!text.empty()) text += ',';
        text += std::to_string(ms);
    }
    return text;
}

// Reverses `clockText`: "5,70" gives 5 and 70, and empty text gives no readings. Blanks, signs, a
// trailing comma or a number beyond 64 bits refuse the whole text.
std::optional<std::vector<std::uint64_t>> clockReadingsIn(std::string_view text) {
    std::vector<std::uint64_t> readings;
    if (text.empty()) return readings;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (;;) {
        std::uint64_t ms = 0;
        const auto [rest, error] = std::from_chars(at, end, ms);
        if (error != std::errc{} || rest == at) return std::nullopt;
        readings.push_back(ms);
        if (rest == end) return readings;
        // The end of the text is tested first, so exactly `kMaxClockReadings` readings pass and
        // only a further comma is refused.
        if (*rest != ',' || readings.size() >= Device::kMaxClockReadings) return std::nullopt;
        at = rest + 1;
    }
}

std::vector<PngText> recipeTexts(const Recipe& recipe) {
    std::vector<PngText> texts = {{kRecipeProgram, recipe.program}, {kRecipeKeys, recipe.keyScript}};
    if (recipe.waiting) texts.push_back({kRecipeWaiting, *recipe.waiting});
    if (!recipe.clock.empty()) texts.push_back({kRecipeClock, clockText(recipe.clock)});
    return texts;
}

// The first entry of a keyword wins and later duplicates are ignored. Program and keys are
// required; a malformed clock entry refuses the recipe, while a missing one leaves `clock` empty.
std::optional<Recipe> recipeIn(std::span<const PngText> texts) {
    std::optional<std::string> program, keys, waiting, clock;
    for (const PngText& entry : texts) {
        if (entry.keyword == kRecipeProgram && !program) program = entry.text;
        if (entry.keyword == kRecipeKeys && !keys) keys = entry.text;
        if (entry.keyword == kRecipeWaiting && !waiting) waiting = entry.text;
        if (entry.keyword == kRecipeClock && !clock) clock = entry.text;
    }
    if (!program || !keys) return std::nullopt;
    Recipe recipe{*program, *keys, waiting, {}};
    if (clock) {
        auto readings = clockReadingsIn(*clock);
        if (!readings) return std::nullopt;
        recipe.clock = std::move(*readings);
    }
    return recipe;
}

std::string waitingPrompt(const Device& device) {
    if (device.shown == ScreenKind::graphics) {
        if (device.keyWait.anyKey && !device.keyWait.promptShown && !device.lineEdit.active) return kKeyHint;
        const std::string drawn = trimmed(device.pictureText);
        if (!drawn.empty()) return drawn;
    }
    // Searches upwards from the cursor: with the cursor on blank row 5, the text of row 4 is
    // returned. The clamp keeps the starting row within the buffer.
    for (int row = std::clamp(device.text.cursorRow, 1, kTextRows); row >= 1; --row) {
        std::string text = textRow(device.text, row);
        if (!text.empty()) return text;
    }
    return {};
}

}  // namespace platform
