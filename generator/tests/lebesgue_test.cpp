// The Lebesgue function by interval lifting and by linear approximation.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "generator/generator_program.hpp"
#include "generator_fixture.hpp"
#include "platform/device.hpp"

using namespace generator_tests;

namespace {

const common::WorldWindow kWindow17{-0.7, 1.7, -0.4, 1.4};
int sx(double x) { return screenX(kWindow17, x); }
int sy(double y) { return screenY(kWindow17, y); }
const int kAxisRow = sy(0);  // 373

TEST(Lebesgue, LiftingStage1RaisesTheGapToOneHalfAfterAKey) {
    const auto s = runGenerator("li ");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.virtualMs, 133000u);  // one second per row from 373 up to 240
    EXPECT_EQ(s.pixel(sx(0.5), sy(0.5)), 1);
    EXPECT_EQ(s.countPixels(1, sx(0.5), sy(0.5) + 1, sx(0.5), kAxisRow), 0);
    EXPECT_EQ(s.pixel(sx(0.5), kAxisRow), 15);     // the axis under the gap is erased
    EXPECT_EQ(s.pixel(sx(1.0 / 6), kAxisRow), 1);  // the Cantor set stays blue
    EXPECT_EQ(s.pixel(sx(1), sy(0.5)), 7);         // the frame line x = 1
    EXPECT_EQ(readIntervals(s).size(), 2u);
}

TEST(Lebesgue, LiftingWaitsForAKeyBeforeStage1) {
    const auto s = runGenerator("li");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.virtualMs, 0u);
    EXPECT_EQ(s.pixel(sx(0.5), kAxisRow), 1);
}

TEST(Lebesgue, LiftingStage2AddsQuarterAndThreeQuarterGaps) {
    const auto s = runGenerator("li j");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.virtualMs, (133u + 67u + 200u) * 1000u);
    EXPECT_EQ(s.pixel(sx(1.5 / 9), sy(0.25)), 1);
    EXPECT_EQ(s.pixel(sx(7.5 / 9), sy(0.75)), 1);
    EXPECT_EQ(s.pixel(sx(0.5), sy(0.5)), 1);  // stage 1 stays
    EXPECT_EQ(s.pixel(sx(1.5 / 9), kAxisRow), 15);
    EXPECT_EQ(readIntervals(s).size(), 4u);
}

// Escape typed during a lifting stage finishes it at once: the remaining
// rows come without the delay, and the picture and files are those of the
// full stage.
TEST(Lebesgue, EscapeFinishesTheLiftingStageAtOnce) {
    struct Case {
        const char* keys;
        const char* sameAs;  // the same stages without Escape
        std::uint64_t ms;
    };
    for (const Case c : {Case{"li \x1b", "li ", 0}, Case{"li \x1bj", "li j", (67u + 200u) * 1000u},
                         Case{"li j\x1b", "li j", 133000u}}) {
        const auto hurried = runGenerator(c.keys);
        const auto full = runGenerator(c.sameAs);
        ASSERT_TRUE(hurried.exhausted) << c.keys;
        EXPECT_EQ(hurried.virtualMs, c.ms) << c.keys;
        EXPECT_TRUE(hurried.device->frame.pixels == full.device->frame.pixels) << c.keys;
        EXPECT_EQ(hurried.fileBytes("oldints"), full.fileBytes("oldints")) << c.keys;
    }
}

// A back end with a user who types while the program draws: the script's
// keys come when the program asks for one, as in a headless run, and
// `typed` arrives once the lifting has waited `typedAtMs` (virtual time).
class TypingWhileDrawn final : public platform::Backend {
public:
    TypingWhileDrawn(std::string_view script, std::string_view typed, std::uint64_t typedAtMs)
        : script_(script), typed_(typed), typedAtMs_(typedAtMs) {}

    void waitForKey(platform::Device& device) override {
        if (!device.keys.empty()) return;
        if (next_ >= script_.size()) throw platform::ScriptExhausted{};
        device.keys.push_back(static_cast<std::uint8_t>(script_[next_++]));
    }
    bool keyWaiting(platform::Device& device) override {
        if (device.keys.empty() && next_ >= script_.size()) throw platform::ScriptExhausted{};
        return !device.keys.empty();
    }
    void refresh(platform::Device&) override {}
    void sleepMs(platform::Device& device, int ms) override {
        virtualMs_ += static_cast<std::uint64_t>(ms > 0 ? ms : 0);
        if (typed_.empty() || virtualMs_ < typedAtMs_) return;
        for (const char key : typed_) device.keys.push_back(static_cast<std::uint8_t>(key));
        typed_.clear();
    }
    std::uint64_t timeOfDayMs(platform::Device&) override { return 0; }
    void discardTypedAhead(platform::Device& device) override { device.keys.clear(); }
    void acknowledgeFatalMessage(platform::Device&) override {}

    std::uint64_t virtualMs() const { return virtualMs_; }

private:
    std::string script_;
    std::size_t next_ = 0;
    std::string typed_;
    std::uint64_t typedAtMs_;
    std::uint64_t virtualMs_ = 0;
};

// Keys typed while a lifting stage is drawn (stage 1 takes 133 s) are
// dropped before its question: a "j" does not start stage 2, an "n" does
// not end the picture. The question then waits for a key of its own.
TEST(Lebesgue, KeysTypedDuringTheLiftingAreDroppedBeforeTheQuestion) {
    for (const char* typed : {"j", "n", "jjn"}) {
        SCOPED_TRACE(typed);
        std::uint64_t virtualMs = 0;
        bool pictureShown = false;
        std::uint8_t axisUnderStage2Gap = 0;
        std::uint8_t stage1Gap = 0;
        const auto s = fractal_testing::runWithDevice([&] {
            auto backend = std::make_unique<TypingWhileDrawn>("li ", typed, 10000);
            const TypingWhileDrawn& typist = *backend;
            platform::Device device(std::move(backend));
            {
                const platform::DeviceScope scope(device);
                try {
                    generator::runGeneratorProgram();
                    ADD_FAILURE() << "the program ended";
                } catch (const platform::ScriptExhausted&) {
                }
            }
            virtualMs = typist.virtualMs();
            pictureShown = device.shown == platform::ScreenKind::graphics;
            axisUnderStage2Gap = device.frame.at(sx(1.5 / 9), kAxisRow);
            stage1Gap = device.frame.at(sx(0.5), sy(0.5));
        });
        EXPECT_EQ(virtualMs, 133000u);  // stage 1 only, waiting for its answer
        EXPECT_TRUE(pictureShown);
        EXPECT_EQ(stage1Gap, 1);
        EXPECT_EQ(axisUnderStage2Gap, 1);  // stage 2 did not start
        EXPECT_EQ(readIntervals(s).size(), 2u);
    }
}

TEST(Lebesgue, LinearStage1PiecesAndPlateau) {
    const auto s = runGenerator("ls");
    ASSERT_TRUE(s.exhausted);
    EXPECT_EQ(s.virtualMs, 0u);
    const auto pieces = polygonOnScreen(kWindow17, {{0, 0}, {1.0 / 3, 0.5}, {2.0 / 3, 0.5}, {1, 1}});
    EXPECT_EQ(expectSegmentColours(s, pieces, [](int) { return 1; }), 3);
    EXPECT_EQ(s.pixel(sx(0.5), kAxisRow), 15);
    EXPECT_EQ(s.pixel(sx(1.0 / 6), kAxisRow), 1);
}

TEST(Lebesgue, LinearStage2DrawsAFreshApproximation) {
    const auto s = runGenerator("lsj");
    ASSERT_TRUE(s.exhausted);
    const auto pieces = polygonOnScreen(kWindow17, {{0, 0},
                                                    {1.0 / 9, 0.25},
                                                    {2.0 / 9, 0.25},
                                                    {1.0 / 3, 0.5},
                                                    {2.0 / 3, 0.5},
                                                    {7.0 / 9, 0.75},
                                                    {8.0 / 9, 0.75},
                                                    {1, 1}});
    EXPECT_EQ(expectSegmentColours(s, pieces, [](int) { return 1; }), 7);
    EXPECT_EQ(s.pixel(sx(1.0 / 12), sy(1.0 / 8)), 0);  // on the stage-1 piece, gone
    for (double gap : {1.5 / 9, 0.5, 7.5 / 9}) EXPECT_EQ(s.pixel(sx(gap), kAxisRow), 15) << gap;
    EXPECT_EQ(s.pixel(sx(0.05), kAxisRow), 1);
    const auto intervals = readIntervals(s);
    ASSERT_EQ(intervals.size(), 4u);
    EXPECT_NEAR(intervals[2].first, 2.0 / 3, 1e-10);
    EXPECT_NEAR(intervals[2].second, 7.0 / 9, 1e-10);
}

}  // namespace
