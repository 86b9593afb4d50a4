// The reference-picture check: a missing or differing reference fails with
// the pictures written beside it; with FRACTAL_ACCEPT_PICTURES set the
// reference is written and the check passes.
#include "testing/reference_picture.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/graphics.hpp"
#include "testing/session.hpp"
#include "testing/temporary_directory.hpp"

namespace fractal_testing {
namespace {

namespace fs = std::filesystem;

// Only one pixel is set, so two such pictures with different positions differ in exactly two
// pixels: the place left and the place taken.
Session pictureWithPixelAt(int x, int y) {
    return runWithDevice([x, y] {
        platform::showGraphics();
        platform::putPixel(x, y, 4);
    });
}

TEST(ReferencePicture, FailsUntilAcceptedThenMatchesAndCatchesOnePixel) {
    const TemporaryDirectory folder("reference-picture");
    const std::string reference = (folder / "dot.png").string();
    const fs::path artifacts = fs::current_path() / "test-artifacts";
    // The artifacts folder outlives the test, so a file from an earlier run would satisfy the
    // exists checks below. Removing a file that is not there is no error.
    fs::remove(artifacts / "dot-actual.png");
    fs::remove(artifacts / "dot-diff.png");

    const Session first = pictureWithPixelAt(5, 7);
    const ::testing::AssertionResult missing = matchesReferencePicture(first, reference);
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no reference picture"), std::string::npos) << missing.message();
    EXPECT_NE(std::string(missing.message()).find("FRACTAL_ACCEPT_PICTURES=1"), std::string::npos);
    EXPECT_TRUE(fs::exists(artifacts / "dot-actual.png"));
    // The failed check must leave no reference behind, or the next run would pass without anyone
    // having accepted the picture.
    EXPECT_FALSE(fs::exists(reference));

    ::setenv(kAcceptPicturesVariable, "1", 1);
    // The variable is unset again right after this, because the moved pixel below would otherwise
    // be accepted as well.
    EXPECT_TRUE(matchesReferencePicture(first, reference));
    ::unsetenv(kAcceptPicturesVariable);
    EXPECT_TRUE(fs::exists(reference));
    EXPECT_TRUE(matchesReferencePicture(pictureWithPixelAt(5, 7), reference));

    // The dot moves from x = 5 to x = 6: (5, 7) turns from 4 to the background 15 and (6, 7) from
    // 15 to 4, hence two pixels and the range 5..6.
    const ::testing::AssertionResult moved = matchesReferencePicture(pictureWithPixelAt(6, 7), reference);
    EXPECT_FALSE(moved);
    const std::string message = moved.message();
    EXPECT_NE(message.find("2 pixels differ"), std::string::npos) << message;
    EXPECT_NE(message.find("within x 5..6, y 7..7"), std::string::npos) << message;
    EXPECT_NE(message.find("(5, 7) is colour 15, the reference has colour 4"), std::string::npos) << message;
    EXPECT_TRUE(fs::exists(artifacts / "dot-diff.png"));
}

}  // namespace
}  // namespace fractal_testing
