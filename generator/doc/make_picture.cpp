// Writes the README picture: the program run headless from a key script,
// the graphics screen saved as PNG.
//   generator_doc_picture OUTPUT.png [KEYS]
// KEYS uses \r for Enter; the default draws the Koch curve at stage 4 with
// two colours.
#include <cstdio>
#include <string>

#include "generator/generator_program.hpp"
#include "platform/cp437.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"

namespace {

std::string unescape(const std::string& text) {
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
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [KEYS]\n", argv[0]);
        return 1;
    }
    const std::string keys = argc > 2 ? unescape(argv[2]) : std::string("a1\r2\rnjjj");
    const platform::HeadlessResult result =
        platform::runHeadless(generator::runGeneratorProgram, platform::toCp437(keys));
    if (!result.device || !platform::writePng(argv[1], platform::renderGraphics(*result.device))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
