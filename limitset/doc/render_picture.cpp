// Renders the README picture of limitset: the program runs headless from a
// key script and the screen it leaves is written as a PNG.
//   limitset_render_picture OUTPUT.png [KEYS]
// KEYS defaults to Barnsley-Fan from the unit interval at stage 20; "\r"
// in KEYS may be written as "|".
#include <algorithm>
#include <cstdio>
#include <string>

#include "limitset/limitset_program.hpp"
#include "platform/image.hpp"
#include "platform/run.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [KEYS]\n", argv[0]);
        return 1;
    }
    std::string keys = argc > 2 ? argv[2] : "14|i10| jjjjjjjjjjjjjjjjjjj";
    std::replace(keys.begin(), keys.end(), '|', '\r');
    const platform::HeadlessResult result = platform::runHeadless(limitset::runLimitSetProgram, keys);
    if (!result.device || !platform::writePng(argv[1], platform::renderShown(*result.device))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
