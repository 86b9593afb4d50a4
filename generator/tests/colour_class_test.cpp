// The colour classes of drawn segments, counted one after the other, agree
// with the closed formula, including the degenerate quotients.
#include <gtest/gtest.h>

#include <limits>

#include "generator/curve_stage.hpp"

namespace {

TEST(ColourClasses, CounterMatchesTheFormula) {
    struct Case {
        std::int64_t total;
        int colours;
    };
    for (const Case c :
         {Case{16, 2}, Case{25, 3}, Case{81, 3}, Case{4, 5}, Case{4, 3}, Case{7, 9}, Case{1, 1}, Case{729, 4}}) {
        for (bool detailed : {false, true}) {
            generator::ColourClassCounter counter(c.total, c.colours, detailed);
            for (std::int64_t drawn = 1; drawn <= c.total; ++drawn) {
                ASSERT_EQ(counter.next(), generator::segmentClass(drawn, c.total, c.colours, detailed))
                    << "total " << c.total << ", colours " << c.colours << ", detailed " << detailed << ", segment "
                    << drawn;
            }
        }
    }
}

TEST(ColourClasses, ClassesAndColours) {
    EXPECT_EQ(generator::segmentClass(25, 25, 3, false), 3);  // 25 = 3 * 8 + 1: a fourth class
    EXPECT_EQ(generator::segmentClass(3, 4, 5, false), 0);    // quotient 0
    EXPECT_EQ(generator::segmentClass(3, 16, 9, true), 0);    // run length 0
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(generator::segmentClass(huge, huge, 9, false), 9);  // no overflow at saturated totals
    const int expected[] = {1, 4, 2, 5, 3, 8, 9, 10, 12, -1};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(generator::classColour(c), expected[c]) << c;
    EXPECT_EQ(generator::classColour(-1), -1);
}

}  // namespace
