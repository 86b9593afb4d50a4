/*
 * Runs chooseMap on a scripted device and compares console rows and the returned h. The key
 * scripts cover a typed number, the start value taken over by Enter, refused numbers and a system
 * without maps. Rows count from 1, and row 1 stays empty because the screen begins with a line
 * end.
 */
#include "affine/map_choice.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testing/session.hpp"

namespace affine {
namespace {

using fractal_testing::runWithDevice;

struct ChoiceResult {
    fractal_testing::Session session;
    std::int16_t h;
};

// Each run uses sc = 0.6676, which two decimals show as 0.67, and collage number 3, which appears
// in the application form. h is changed by reference inside the run and copied into the result
// afterwards.
ChoiceResult choose(MapChoiceForm form, int count, std::string_view keys, std::int16_t start = 1) {
    std::int16_t h = start;
    auto session = runWithDevice([&] { chooseMap(form, 0.6676, count, 3, h); }, keys);
    return {std::move(session), h};
}

struct ScreenCase {
    const char* name;
    MapChoiceForm form;
    int count;
    std::string_view keys;
    std::vector<std::pair<int, std::string>> rows;  // console row and its text
    std::int16_t h;
};

TEST(MapChoice, ThreeFormsWriteTheirScreens) {
    const std::vector<ScreenCase> cases = {
        {"output",
         MapChoiceForm::output,
         4,
         "2\r",
         {{1, ""},
          {2, " Verkürzungsfaktor der Collage: sc ≤ 0.67"},
          {3, " Anzahl der Collage-Abbildungen h = 4"},
          {4, " Ausgegeben wird die Abbildung mit der Nummer h = 2"}},
         2},
        {"limit set", MapChoiceForm::limitSet, 5, "\r", {{3, " Anzahl der Collage-Abbildungen hg = 5"}}, 1},
        {"application",
         MapChoiceForm::application,
         2,
         "2\r",
         {{2, " Verkürzungsfaktor der Collage mit der Nummer 3 : sc ≤ 0.67"},
          {3, ""},
          {4, " Anzahl der Collage-Abbildungen hg = 2"},
          {5, " Angewandt wird die Abbildung mit der Nummer h = 2"}},
         2},
    };
    for (const auto& c : cases) {
        auto result = choose(c.form, c.count, c.keys);
        // Just the listed rows are compared, so a case can name the rows that set its form apart.
        for (const auto& [row, text] : c.rows)
            EXPECT_EQ(result.session.textRow(row), text) << c.name << ", row " << row;
        EXPECT_EQ(result.h, c.h) << c.name;
    }
}

TEST(MapChoice, NumbersOutsideTheSystemAreAskedAgain) {
    // 3 and 0 are refused for a system of two maps; the field stays put.
    auto result = choose(MapChoiceForm::output, 2, "3\r0\r2\r");
    EXPECT_EQ(result.h, 2);
    // The script must suffice exactly as far as the accepted 2; a further question would run out
    // of keys.
    EXPECT_FALSE(result.session.exhausted);
    EXPECT_EQ(result.session.textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 2");
}

TEST(MapChoice, NothingToChooseWithoutMaps) {
    // The start value 4 is outside any valid range here and must come back unchanged, with no key
    // asked for.
    auto result = choose(MapChoiceForm::output, 0, "", 4);
    EXPECT_FALSE(result.session.exhausted);
    EXPECT_EQ(result.h, 4);
}

}  // namespace
}  // namespace affine
