// The page in the browser keeps the stage files out of its persistent
// storage: each is on the page's list of scratch files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/stage_engine.hpp"
#include "testing/page_scratch_names.hpp"

namespace {

TEST(PageScratchFiles, TheStageFileIsOnThePagesList) {
    const auto listed = fractal_testing::pageScratchNames();
    ASSERT_FALSE(listed.empty()) << "no scratchNames list in platform/src/web/web_library.js";
    for (const std::string name : {common::kStageFileName}) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
            << name << " is not on the page's list of scratch files";
    }
}

}  // namespace
