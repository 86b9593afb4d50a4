// The preimage tree on a nearly full disk: the stage that would not fit
// is not started.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "julia_session.hpp"
#include "juliainverse/preimage_tree.hpp"
#include "testing/small_disk.hpp"

namespace juliainverse_test {
namespace {

TEST(PreimageTree, StopsWithOnlyNWhenTheNextStageWouldNotFitOnTheDisk) {
    // A 2 MiB disk keeps a quarter free: room for the stages up to about
    // 2^14 points.
    const fractal_testing::SmallDisk disk((std::uint64_t{2} << 20));
    if (!disk.mounted()) GTEST_SKIP() << disk.failure();
    const std::string stages = "uk0\r0\rj2\r" + std::string(40, 'j');  // far more j than stages fit
    const Session refused = runJulia(stages, {disk.path()});
    ASSERT_TRUE(refused.exhausted);
    EXPECT_TRUE(showsTextAt(refused, 13, kLastRow, "zu wenig Platz auf der Platte für die nächste Stufe", 7));
    EXPECT_TRUE(showsPictureText(refused, "Ende (n) ?", 639 - 15 * 8, kLastRow, 7));
    const auto points = complexRecords(refused, juliainverse::kOldTreeFile).size();
    EXPECT_GE(points, std::size_t{1} << 14) << points;
    EXPECT_LE(points, std::size_t{1} << 16) << points;
    EXPECT_EQ(refused.countPixels(1), 1);  // the picture stays

    const Session ended = runJulia(stages + "ne ", {disk.path()});
    EXPECT_FALSE(ended.exhausted);
    EXPECT_EQ(ended.exitStatus, 0);
}

}  // namespace
}  // namespace juliainverse_test
