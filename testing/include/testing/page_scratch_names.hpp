// The scratch files the page keeps out of the browser's storage (the list in
// platform/src/web/web_library.js), for the programs' tests: each program
// checks that its stage files are on it, so that a new one is not kept
// silently.
#pragma once

#include <string>
#include <vector>

namespace fractal_testing {

// The names of the page's scratchNames list, read from the source tree;
// empty when the list cannot be found.
std::vector<std::string> pageScratchNames();

}  // namespace fractal_testing
