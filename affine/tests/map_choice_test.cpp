#include "affine/map_choice.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "testing/session.hpp"

namespace affine {
namespace {

using fractal_testing::runWithDevice;

struct ChoiceResult {
    fractal_testing::Session session;
    std::int16_t h;
};

ChoiceResult choose(MapChoiceForm form, int count, std::string_view keys, std::int16_t start = 1) {
    std::int16_t h = start;
    auto session = runWithDevice([&] { chooseMap(form, 0.6676, count, 3, h); }, keys);
    return {std::move(session), h};
}

TEST(MapChoice, ThreeFormsWriteTheirScreens) {
    auto output = choose(MapChoiceForm::output, 4, "2\r");
    EXPECT_EQ(output.session.textRow(1), "");
    EXPECT_EQ(output.session.textRow(2), " Verkürzungsfaktor der Collage: sc ≤ 0.67");
    EXPECT_EQ(output.session.textRow(3), " Anzahl der Collage-Abbildungen h = 4");
    EXPECT_EQ(output.session.textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 2");
    EXPECT_EQ(output.h, 2);

    auto limitSet = choose(MapChoiceForm::limitSet, 5, "\r");
    EXPECT_EQ(limitSet.session.textRow(3), " Anzahl der Collage-Abbildungen hg = 5");
    EXPECT_EQ(limitSet.h, 1);

    auto application = choose(MapChoiceForm::application, 2, "2\r");
    EXPECT_EQ(application.session.textRow(2), " Verkürzungsfaktor der Collage mit der Nummer 3 : sc ≤ 0.67");
    EXPECT_EQ(application.session.textRow(3), "");
    EXPECT_EQ(application.session.textRow(4), " Anzahl der Collage-Abbildungen hg = 2");
    EXPECT_EQ(application.session.textRow(5), " Angewandt wird die Abbildung mit der Nummer h = 2");
    EXPECT_EQ(application.h, 2);
}

TEST(MapChoice, NumbersOutsideTheSystemAreAskedAgain) {
    // 3 and 0 are refused for a system of two maps; the field stays put.
    auto result = choose(MapChoiceForm::output, 2, "3\r0\r2\r");
    EXPECT_EQ(result.h, 2);
    EXPECT_FALSE(result.session.exhausted);
    EXPECT_EQ(result.session.textRow(4), " Ausgegeben wird die Abbildung mit der Nummer h = 2");
}

TEST(MapChoice, NothingToChooseWithoutMaps) {
    auto result = choose(MapChoiceForm::output, 0, "", 4);
    EXPECT_FALSE(result.session.exhausted);
    EXPECT_EQ(result.h, 4);
}

}  // namespace
}  // namespace affine
