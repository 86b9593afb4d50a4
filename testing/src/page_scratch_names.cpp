/*
 * Reads the web library's JavaScript source as plain text and cuts the single-quoted strings out
 * of its scratchNames list.
 */
#include "testing/page_scratch_names.hpp"

#include <fstream>
#include <sstream>

namespace fractal_testing {

std::vector<std::string> pageScratchNames() {
    std::ifstream file(std::string(FRACTAL_SOURCE_DIR) + "/platform/src/web/web_library.js");
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    const std::string key = "scratchNames: [";
    const std::size_t start = source.find(key);
    if (start == std::string::npos) return {};
    const std::size_t end = source.find(']', start);
    if (end == std::string::npos) return {};
    std::vector<std::string> names;
    // Takes the quotes in pairs: from ['a', 'b'] the first pass yields a and leaves i just after
    // its closing quote. A pair that would reach past the bracket ends the loop.
    for (std::size_t i = start + key.size(); i < end;) {
        const std::size_t open = source.find('\'', i);
        if (open == std::string::npos || open > end) break;
        const std::size_t close = source.find('\'', open + 1);
        if (close == std::string::npos || close > end) break;
        names.push_back(source.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return names;
}

}  // namespace fractal_testing
