// A picture's recipe: the program that made it and the keys it read since
// its start. The programs are deterministic, so these keys (and the files in
// the program's folder) make the picture again: a headless run of the
// recipe ends at the same screen. Saved pictures keep their recipe in PNG
// text chunks (png_text.hpp).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"
#include "platform/png_text.hpp"

namespace platform {

// The keywords of the recipe's chunks.
inline constexpr const char* kRecipeProgram = "Programm";  // the program's name
inline constexpr const char* kRecipeKeys = "Tasten";       // keyScriptOf(device.readKeys)
// The question the program waited at when the picture was saved
// (waitingPrompt, UTF-8); absent when it was busy.
inline constexpr const char* kRecipeWaiting = "Wartet";
// The times of day the program read (device.clockReadings), in
// milliseconds since midnight, separated by commas; absent when it read
// none.
inline constexpr const char* kRecipeClock = "Uhrzeit";

struct Recipe {
    std::string program;
    std::string keyScript;  // UTF-8, as fraktale-bild reads it
    std::optional<std::string> waiting;
    std::vector<std::uint64_t> clock;
};

// Clock readings as the recipe keeps them ("36000000,36000125"), and back;
// nullopt for a text that is not such a list.
std::string clockText(std::span<const std::uint64_t> readings);
std::optional<std::vector<std::uint64_t>> clockReadingsIn(std::string_view text);

// Code page 437 keys as a key script: UTF-8 text in which Enter is "\r",
// Escape "\e", Backspace "\b" and a backslash "\\". Bytes 1 and 2, which a
// script takes as pointer events and no key read ever returns, are left out.
std::string keyScriptOf(std::string_view keys);

// The recipe of what the device shows now, for the program `program`.
Recipe recipeOf(const Device& device, std::string_view program);
std::vector<PngText> recipeTexts(const Recipe& recipe);
// The recipe in a PNG file's texts; nullopt without a program or keys.
std::optional<Recipe> recipeIn(std::span<const PngText> texts);

// Where a program waits for a key, as the user sees the question (code page
// 437, without blanks at either end): in graphics, the band's hint when any
// key is awaited without a prompt of the picture's own, otherwise the last
// text drawn into the picture; on the text screen, the cursor's row, or when
// that is blank the nearest row above it with text.
std::string waitingPrompt(const Device& device);

}  // namespace platform
