// The picture of the window and the page: the same pixels as the screenshots, plus the
// cursor and the input band, which never reach the device's own buffers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/frame_composition.hpp"
#include "platform/device.hpp"
#include "platform/image.hpp"

namespace {

using platform::Device;
using platform::kScreenHeight;
using platform::kScreenWidth;
using platform::RgbImage;
using platform::ScreenKind;
using platform::frame::composeFrame;
using platform::frame::FrameExtras;

class NoBackend final : public platform::Backend {
public:
    void waitForKey(Device&) override {}
    bool keyWaiting(Device&) override { return false; }
    void refresh(Device&) override {}
    void sleepMs(Device&, int) override {}
    std::uint64_t timeOfDayMs(Device&) override { return 0; }
    void discardTypedAhead(Device&) override {}
    void acknowledgeFatalMessage(Device&) override {}
};

class FrameComposition : public ::testing::Test {
protected:
    FrameComposition() : device(std::make_unique<NoBackend>()) {
        // A picture with every colour, and a console with every character.
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                device.frame.at(x, y) = static_cast<std::uint8_t>((x / 7 + y / 5) % 16);
        for (std::size_t i = 0; i < device.text.cells.size(); ++i)
            device.text.cells[i] = static_cast<std::uint8_t>(i % 256);
        device.text.cursorColumn = 17;
        device.text.cursorRow = 9;
    }

    // The composed frame with a row pitch wider than the picture, to catch
    // code that assumes tightly packed rows; the padding must stay untouched.
    std::vector<std::uint32_t> compose(const FrameExtras& extras) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kPitch) * kScreenHeight, kPadding);
        composeFrame(device, extras, pixels.data(), kPitch);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = kScreenWidth; x < kPitch; ++x) EXPECT_EQ(at(pixels, x, y), kPadding) << x << "," << y;
        return pixels;
    }
    static std::uint32_t at(const std::vector<std::uint32_t>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y) * kPitch + static_cast<std::size_t>(x)];
    }
    static std::uint32_t at(const RgbImage& image, int x, int y) {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
        return 0xFF000000u | (std::uint32_t{image.rgb[i]} << 16) | (std::uint32_t{image.rgb[i + 1]} << 8) |
               image.rgb[i + 2];
    }
    // Pixels where the frame differs from the screenshot image of the device.
    static std::vector<std::pair<int, int>> differences(const std::vector<std::uint32_t>& pixels,
                                                        const RgbImage& image) {
        std::vector<std::pair<int, int>> found;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (at(pixels, x, y) != at(image, x, y)) found.emplace_back(x, y);
        return found;
    }

    static constexpr int kPitch = kScreenWidth + 24;
    static constexpr std::uint32_t kPadding = 0x12345678u;
    Device device;
};

TEST_F(FrameComposition, GraphicsScreenShowsWhatTheScreenshotShows) {
    device.shown = ScreenKind::graphics;
    for (const int background : {15, 0, 3}) {
        SCOPED_TRACE(background);
        device.graphics.background = background;
        const RgbImage image = platform::renderShown(device);
        ASSERT_EQ(image.width, kScreenWidth);
        EXPECT_TRUE(differences(compose({}), image).empty());
    }
}

TEST_F(FrameComposition, TextScreenShowsWhatTheScreenshotShowsAndTheCursorOnlyWhenAsked) {
    device.shown = ScreenKind::text;
    const RgbImage image = platform::renderShown(device);
    EXPECT_TRUE(differences(compose({}), image).empty());

    FrameExtras withCursor;
    withCursor.textCursor = true;
    const auto changed = differences(compose(withCursor), image);
    ASSERT_FALSE(changed.empty());
    // Only inside the cursor's cell (column 17, row 9), in its bottom rows.
    const int cellLeft = 16 * 8;
    const int cellTop = platform::kTextTop + 8 * platform::kTextCellHeight;
    for (const auto& [x, y] : changed) {
        EXPECT_GE(x, cellLeft);
        EXPECT_LT(x, cellLeft + 8);
        EXPECT_GE(y, cellTop + platform::kTextCellHeight / 2);
        EXPECT_LT(y, cellTop + platform::kTextCellHeight);
    }
}

TEST_F(FrameComposition, FatalMessageShowsTheConsoleOverAPicture) {
    device.shown = ScreenKind::graphics;
    device.lineEdit.active = true;
    const RgbImage text = platform::renderText(device);
    FrameExtras fatal;
    fatal.forceText = true;
    EXPECT_TRUE(differences(compose(fatal), text).empty());
}

TEST_F(FrameComposition, InputBandCoversOnlyTheBottomOfAPictureAndLeavesTheDeviceAlone) {
    device.shown = ScreenKind::graphics;
    device.lineEdit.active = true;
    device.lineEdit.text = "-0.75";
    const auto frameBefore = device.frame.pixels;
    const auto textBefore = device.text.cells;
    const RgbImage picture = platform::renderShown(device);

    FrameExtras extras;
    extras.overlayCursor = true;
    const auto withText = compose(extras);
    const auto changed = differences(withText, picture);
    ASSERT_FALSE(changed.empty());
    for (const auto& [x, y] : changed) EXPECT_GE(y, platform::frame::kOverlayTop) << x << "," << y;
    // The whole band is marked, not just the glyphs: every pixel of it
    // changed, except where the (yellow) ink lands on yellow.
    const std::uint32_t ink = platform::frame::toArgb(platform::kPalette[14]);
    for (int y = platform::frame::kOverlayTop; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (at(withText, x, y) == at(picture, x, y)) {
                EXPECT_EQ(at(withText, x, y), ink) << x << "," << y;
            }

    // The typed text shows: a different text gives a different band.
    device.lineEdit.text = "-0.76";
    EXPECT_NE(compose(extras), withText);

    EXPECT_EQ(device.frame.pixels, frameBefore);
    EXPECT_EQ(device.text.cells, textBefore);

    // No band on the text screen (the console echoes the line itself), nor
    // when no line is being read.
    device.shown = ScreenKind::text;
    EXPECT_TRUE(differences(compose({}), platform::renderShown(device)).empty());
    device.shown = ScreenKind::graphics;
    device.lineEdit.active = false;
    EXPECT_TRUE(differences(compose(extras), picture).empty());
}

TEST_F(FrameComposition, LongInputShowsItsEnd) {
    device.shown = ScreenKind::graphics;
    device.lineEdit.active = true;
    device.lineEdit.text = std::string(200, '1') + "2";
    const auto endsInTwo = compose({});
    device.lineEdit.text = std::string(200, '1') + "3";
    EXPECT_NE(compose({}), endsInTwo);
}

// Rows of the composed frame that differ from the picture.
std::vector<int> changedRows(const std::vector<std::pair<int, int>>& changed) {
    std::vector<int> rows;
    for (const auto& [x, y] : changed)
        if (rows.empty() || rows.back() != y) rows.push_back(y);
    return rows;
}

TEST_F(FrameComposition, TheBandShowsProgressTheKeyHintAndTheWorldUnderThePointer) {
    device.shown = ScreenKind::graphics;
    const auto frameBefore = device.frame.pixels;
    const RgbImage picture = platform::renderShown(device);
    const auto onlyInTheBand = [&](const std::vector<std::uint32_t>& pixels) {
        const auto changed = differences(pixels, picture);
        const std::vector<int> rows = changedRows(changed);
        return !changed.empty() && rows.front() >= platform::frame::kOverlayTop;
    };

    // Progress: only once the back end says it is due, the bar grows with
    // the fraction, and the label shows.
    device.progress.active = true;
    device.progress.fraction = 0.25;
    device.progress.label = "Stufe 25";
    EXPECT_TRUE(differences(compose({}), picture).empty());
    FrameExtras progress;
    progress.progress = true;
    const auto quarter = compose(progress);
    EXPECT_TRUE(onlyInTheBand(quarter));
    device.progress.fraction = 0.75;
    const auto threeQuarters = compose(progress);
    const auto inkInBand = [&](const std::vector<std::uint32_t>& pixels) {
        const std::uint32_t ink = platform::frame::toArgb(platform::kPalette[14]);
        int count = 0;
        for (int y = platform::frame::kOverlayTop; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) count += at(pixels, x, y) == ink ? 1 : 0;
        return count;
    };
    EXPECT_GT(inkInBand(threeQuarters), inkInBand(quarter) + 1000);
    device.progress.label = "Stufe 26";
    EXPECT_NE(compose(progress), threeQuarters);
    device.progress.active = false;  // the work ended
    EXPECT_TRUE(differences(compose(progress), picture).empty());

    // The key hint.
    FrameExtras hint;
    hint.keyHint = true;
    EXPECT_TRUE(onlyInTheBand(compose(hint)));

    // A point question: the world coordinates under the pointer at the
    // right end of the band, beside the typed text.
    device.lineEdit.active = true;
    device.lineEdit.text = "0.5";
    const auto typedOnly = compose({});
    device.lineEdit.axis = platform::PointAxis::x;
    device.pointer.window = platform::PointerWindow{-2, 2, -1.5, 1.5};
    device.pointer.over = platform::ScreenPixel{480, 120};
    const auto withReadout = compose({});
    EXPECT_TRUE(onlyInTheBand(withReadout));
    std::vector<std::pair<int, int>> readoutPixels;
    for (int y = platform::frame::kOverlayTop; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x)
            if (at(withReadout, x, y) != at(typedOnly, x, y)) readoutPixels.emplace_back(x, y);
    ASSERT_FALSE(readoutPixels.empty());
    for (const auto& [x, y] : readoutPixels) EXPECT_GE(x, kScreenWidth / 2) << x << "," << y;
    device.pointer.over = platform::ScreenPixel{100, 120};
    EXPECT_NE(compose({}), withReadout);
    device.pointer.over.reset();
    EXPECT_EQ(compose({}), typedOnly);

    EXPECT_EQ(device.frame.pixels, frameBefore);
}

// The window's notice (where F12 saved the picture) stands in the band on
// either screen, over what the band showed, and never in the console's rows
// or in the picture above the band.
TEST_F(FrameComposition, TheNoticeStandsInTheBandOnEitherScreen) {
    const std::uint32_t ink = platform::frame::toArgb(platform::kPalette[14]);
    const auto inkInBand = [&](const std::vector<std::uint32_t>& pixels) {
        int count = 0;
        for (int y = platform::frame::kOverlayTop; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) count += at(pixels, x, y) == ink ? 1 : 0;
        return count;
    };
    FrameExtras notice;
    notice.notice = "Bild gespeichert: ~/Fraktale/limitset/limitset-001.png";
    for (const ScreenKind screen : {ScreenKind::text, ScreenKind::graphics}) {
        SCOPED_TRACE(screen == ScreenKind::text ? "text" : "graphics");
        device.shown = screen;
        device.lineEdit.active = screen == ScreenKind::graphics;  // over a line being typed
        device.lineEdit.text = "12345";
        const RgbImage picture = platform::renderShown(device);
        const auto shown = compose(notice);
        const auto changed = differences(shown, picture);
        ASSERT_FALSE(changed.empty());
        EXPECT_GE(changedRows(changed).front(), platform::frame::kOverlayTop);
        EXPECT_GT(inkInBand(shown), 200);
        // Another text is another picture; the typed line is not in it.
        FrameExtras other = notice;
        other.notice = "Bild nicht gespeichert: Zugriff verweigert";
        EXPECT_NE(compose(other), shown);
        EXPECT_NE(compose({}), shown);
        device.lineEdit.text = "99999";
        EXPECT_EQ(compose(notice), shown);
    }
    device.lineEdit.active = false;
    // The key hint on the text screen stands there too, below the console.
    device.shown = ScreenKind::text;
    FrameExtras hint;
    hint.keyHint = true;
    const auto hinted = compose(hint);
    const auto hintChanged = differences(hinted, platform::renderShown(device));
    ASSERT_FALSE(hintChanged.empty());
    EXPECT_GE(changedRows(hintChanged).front(), platform::frame::kOverlayTop);
    EXPECT_NE(hinted, compose(notice));
    // A fatal message over a picture keeps the notice below it too.
    device.shown = ScreenKind::graphics;
    FrameExtras fatal = notice;
    fatal.forceText = true;
    EXPECT_GT(inkInBand(compose(fatal)), 200);
}

}  // namespace
