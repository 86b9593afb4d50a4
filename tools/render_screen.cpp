// Batch rendering: runs a program headless from a key script and writes the
// screen it leaves as a PNG (the pictures of the README are made this way).
//   render_screen PROGRAM OUTPUT.png KEYS
// KEYS is UTF-8; "\r" (backslash, r) stands for Enter.
#include <cstdio>
#include <string>

#include "fractal_program_table.hpp"
#include "platform/cp437.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"

namespace {

std::string unescapeEnter(const std::string& text) {
    std::string keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'r') {
            keys += '\r';
            ++i;
        } else {
            keys += text[i];
        }
    }
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    const fractal::SuiteProgram* program = nullptr;
    for (const auto& entry : fractal::programTable) {
        if (argc == 4 && entry.name == argv[1]) program = &entry;
    }
    if (program == nullptr) {
        std::string names;
        for (const auto& entry : fractal::programTable) {
            if (!names.empty()) names += '|';
            names.append(entry.name);
        }
        std::fprintf(stderr, "usage: %s %s OUTPUT.png KEYS\n", argv[0], names.c_str());
        return 1;
    }
    const platform::HeadlessResult result =
        platform::runHeadless(program->run, platform::toCp437(unescapeEnter(argv[3])));
    if (!result.device || !platform::writePng(argv[2], platform::renderShown(*result.device))) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
