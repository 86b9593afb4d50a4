#include "escapetime/main_menu.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/console_dialogue.hpp"
#include "common/input_fields.hpp"
#include "escapetime/gallery_browser.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/device.hpp"
#include "quadratic/picture_prompts.hpp"

namespace escapetime {
namespace {

using namespace platform::literals;
using common::writeLine;

// Writes a refusal on the row below a field, or blanks it.
void showBelow(int row, platform::ScreenText text) {
    platform::setCursor(1, row + 1);
    platform::writeText(std::string(platform::kTextColumns, ' '));
    platform::setCursor(2, row + 1);
    platform::writeText(text);
}

// A field at the cursor, repeated until accepted; a value the field
// refuses says why on the row below, which is blanked again once the value
// is accepted. The cursor is left behind the field.
template <class Read, class Accept>
void readWithRefusal(Read read, Accept accept, platform::ScreenText refusal) {
    const int column = platform::cursorColumn();
    int row = platform::cursorRow();
    bool refused = false;
    for (;;) {
        read(column, row);
        if (accept()) break;
        if (row == platform::kTextRows) {
            // No row below the field: the console scrolls up by one.
            platform::setCursor(column, row);
            platform::lineEnd();
            --row;
        }
        showBelow(row, refusal);
        refused = true;
    }
    const int endColumn = platform::cursorColumn();
    if (refused) showBelow(row, "");
    platform::setCursor(endColumn, row);
}

void readRadius(EscapeTimeState& state) {
    platform::writeText(" Wahl der Fluchtgrenze: r = ");
    double& r = state.escapeRadius;
    bool taken = true;  // false: a number beyond the stored reals, refused as too large
    readWithRefusal([&](int column, int row) { taken = common::readRealFieldUnlessTooLarge(column, row, 3, 1, r); },
                    [&] { return taken && r <= quadratic::kMaxEscapeRadius && r >= -quadratic::kMaxEscapeRadius; },
                    "Zu groß: r darf höchstens 1000000000 sein."_cp);
    platform::lineEnd();
}

void readIterations(EscapeTimeState& state) {
    platform::writeText(" Wahl der maximalen Iterations-Anzahl: numits = ");
    std::int16_t& numits = state.maxIterations;
    bool taken = true;  // false: 32768 or more, refused as too large
    readWithRefusal([&](int column, int row) { taken = common::readIntFieldUnlessTooLarge(column, row, 2, numits); },
                    [&] { return taken && numits <= quadratic::kMaxIterations; },
                    "Zu groß: numits darf höchstens 32766 sein."_cp);
    platform::lineEnd();
}

void readColourQuestion(EscapeTimeState& state) {
    platform::writeText(" Fluchtzeitfarben ? (j/n) ");
    const int column = platform::cursorColumn();
    const int row = platform::cursorRow();
    std::string answer = "n";
    // Anything other than a single small j or n repeats the field without a message.
    do {
        common::readTextField(column, row, answer);
    } while (answer != "j" && answer != "n");
    state.colourMode = answer == "j";
}

// A yes/no question on its own line, the answer as " Ja !" or " Nein !",
// then " Korrektur (j/n) ?" until it is answered n.
bool askCorrectable(platform::ScreenText question, const std::function<void()>& before = {}) {
    bool yes = false;
    for (;;) {
        if (before) before();
        writeLine(question);
        yes = common::readKeyFrom("jn") == 'j';
        writeLine(yes ? platform::ScreenText(" Ja !") : platform::ScreenText(" Nein !"));
        writeLine(" Korrektur (j/n) ?");
        if (common::readKeyFrom("jn") == 'n') return yes;
    }
}

}  // namespace

void mainMenu(EscapeTimeState& state) {
    static const std::array<std::string, 9> lines = {
        " Auswahlmenu:"_cp,
        " Fluchtzeitenkarte ......... f"_cp,
        " Apfelmännchen ............. a"_cp,
        " Juliafluchtzeit(c) ........ j"_cp,
        " Juliamenge(c) ............. m"_cp,
        " Galerie ................... g"_cp,
        " Schirmbildabruf ........... s"_cp,
        " zero-Orbit ................ o"_cp,
        " Programm-Ende: ............ e"_cp,
    };
    platform::clearText();
    platform::lineEnd();
    for (const auto& line : lines) writeLine(line);
    platform::lineEnd();
    state.menuLetter = common::readKeyFrom("aefgjmos");
    // Cleared for every choice; among the questions asked here only the one for a can set it
    // again.
    state.colourMode = false;
    switch (state.menuLetter) {
        case 'a':
        case 'f':
        case 'j':
        case 'm':
            readRadius(state);
            readIterations(state);
            if (state.menuLetter == 'a') readColourQuestion(state);
            break;
        case 'g':
            state.retrievePicture = askCorrectable(" Abruf der gespeicherten Graphik (j/n) ?");
            // When a stored picture is retrieved, radius, iteration count and storePicture keep
            // their earlier values. Otherwise the first two are asked ahead of the storing
            // question, and again with each correction.
            if (!state.retrievePicture) {
                state.storePicture = askCorrectable(" Abspeicherung der Graphik (j/n) ?", [&] {
                    readRadius(state);
                    readIterations(state);
                });
            }
            break;
        case 's': browseGallery(state); break;
        default: break;
    }
}

}  // namespace escapetime
