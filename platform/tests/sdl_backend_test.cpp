// The window back end as the program's device sees it: F12 screenshots and
// the frames it presents, with the window, back end and device at hand.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/frame_composition.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "platform/keyboard.hpp"
#include "platform/pointer.hpp"
#include "platform/title.hpp"
#include "sdl_test_support.hpp"

namespace {

using namespace platform::literals;
using sdl_test::keyDownEvent;
using sdl_test::push;
using sdl_test::textEvent;

// Drives the window back end through a rig of window, back end and device. The tests push SDL
// events, then make a platform or back end call that handles them, and compare the device's
// buffers with copies taken beforehand. They check ready() first, because the rig leaves its
// device and back end null when video or the window fails to open. Screenshots land in the
// fixture's temporary directory, where they are found by extension and read back as raw bytes.
std::string fileContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlWindowBackend : public sdl_test::SdlTest {
protected:
    // Constructed after the SdlTest base, so the dummy driver and the temporary directory are in
    // place before SDL opens; destroyed before it, so the window is gone when both are undone.
    sdl_test::WindowRig rig;
};

// The window's picture as composed from the device with these extras.
std::vector<std::uint32_t> composed(const platform::Device& device, const platform::frame::FrameExtras& extras) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(platform::kScreenWidth) * platform::kScreenHeight);
    platform::frame::composeFrame(device, extras, pixels.data(), platform::kScreenWidth);
    return pixels;
}

platform::frame::FrameExtras withNotice(const std::string& utf8) {
    platform::frame::FrameExtras extras;
    extras.notice = platform::toCp437(utf8);
    return extras;
}

TEST_F(SdlWindowBackend, F12SavesAFreshPictureEachTimeAndTouchesNothing) {
    // The band names the folder with the home as "~".
    const sdl_test::EnvironmentOverride home({{"HOME", directory_.path().parent_path().string()}});
    const std::string folder = "~/" + directory_.path().filename().string() + "/";
    ASSERT_TRUE(rig.ready());
    platform::showGraphics();
    platform::setColour(4);
    platform::rectangle(10, 10, 200, 100);
    const auto frameBefore = rig.device->frame.pixels;
    const auto textBefore = rig.device->text.cells;

    push(keyDownEvent(SDLK_F12));
    EXPECT_FALSE(platform::keyWaiting());  // F12 is no key for the program
    const auto first = filesWithExtension(".png");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(filesWithExtension(".txt").empty());  // text only for the console
    const std::string firstBytes = fileContents(first[0]);
    platform::RgbImage saved;
    ASSERT_TRUE(platform::readPng(first[0].string(), saved));
    const platform::RgbImage shown = platform::renderShown(*rig.device);
    EXPECT_EQ(saved.rgb, shown.rgb);
    // The band says where it went, over the picture; the title stays.
    EXPECT_EQ(std::string(SDL_GetWindowTitle(rig.window->handle())), "sdltest");
    EXPECT_EQ(rig.window->shownPicture(),
              composed(*rig.device, withNotice("Bild gespeichert: " + folder + first[0].filename().string())));
    EXPECT_EQ(rig.device->frame.pixels, frameBefore);
    EXPECT_EQ(rig.device->text.cells, textBefore);

    platform::showText();
    platform::writeText("Gewählt wird g = "_cp);
    const auto textShown = rig.device->text.cells;
    push(keyDownEvent(SDLK_F12));
    rig.backend->refresh(*rig.device);
    const auto second = filesWithExtension(".png");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(fileContents(first[0]), firstBytes);
    const auto texts = filesWithExtension(".txt");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(fileContents(texts[0]).find("Gewählt wird g = "), std::string::npos);
    // On the text screen the band stands below the 25 rows, which the text
    // file holds as they were.
    EXPECT_EQ(rig.window->shownPicture(),
              composed(*rig.device, withNotice("Bild gespeichert: " + folder + second[1].filename().string())));
    EXPECT_EQ(fileContents(texts[0]).find("Bild"), std::string::npos);

    EXPECT_EQ(rig.device->text.cells, textShown);
}

// A picture F12 cannot save: the band gives the reason, and the program goes on.
TEST_F(SdlWindowBackend, F12ThatFailsSaysWhyInTheBand) {
    ASSERT_TRUE(rig.ready());
    platform::showGraphics();
    platform::setColour(4);
    platform::rectangle(10, 10, 200, 100);
    // The current directory is gone (removed under the program's feet).
    std::filesystem::create_directory("weg");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path("weg");
    std::filesystem::remove(before / "weg");
    push(keyDownEvent(SDLK_F12));
    EXPECT_FALSE(platform::keyWaiting());
    EXPECT_EQ(rig.window->shownPicture(),
              composed(*rig.device, withNotice("Bild nicht gespeichert: Datei oder Verzeichnis nicht gefunden")));
    std::filesystem::current_path(before);
    EXPECT_TRUE(filesWithExtension(".png").empty());
    // The notice goes after its time, by itself.
    rig.backend->sleepMs(*rig.device, static_cast<int>(platform::sdl::kBandNoticeTime.count()) + 100);
    EXPECT_EQ(rig.window->shownPicture(), composed(*rig.device, {}));
}

// A pause after a small change (a blinking cross: a few pixels, then a
// pause of its half period) uploads that change to the window once, not the
// whole picture twice; a pause after nothing new uploads nothing.
TEST_F(SdlWindowBackend, APauseShowsOnlyWhatChangedBeforeIt) {
    ASSERT_TRUE(rig.ready());
    platform::showGraphics();
    platform::setColour(2);
    for (int x = 0; x < 640; x += 3) platform::line(x, 0, 639 - x, 479);
    // The whole picture first, into every buffer of the window.
    for (int i = 0; i < 4; ++i) {
        platform::putPixel(320, 240, 4 + i % 2);
        platform::delayMs(1);
    }
    struct Case {
        const char* what;
        int changedPixels;  // in a row, from (100, 100)
        std::uint64_t mostUploaded;
    };
    for (const Case& c : {Case{"one pixel", 1, 1}, Case{"a short line", 7, 7}, Case{"nothing", 0, 0}}) {
        const int colour = platform::getPixel(100, 100) == 14 ? 9 : 14;
        for (int x = 100; x < 100 + c.changedPixels; ++x) platform::putPixel(x, 100, colour);
        const std::uint64_t before = rig.window->uploadedPixels();
        platform::delayMs(1);
        EXPECT_LE(rig.window->uploadedPixels() - before, c.mostUploaded) << c.what;
        EXPECT_GE(rig.window->uploadedPixels() - before, c.mostUploaded) << c.what;  // shown, and once
    }
}

TEST_F(SdlWindowBackend, PresentingTheInputBandLeavesTheFramebufferAlone) {
    ASSERT_TRUE(rig.ready());
    platform::showGraphics();
    platform::setColour(2);
    // The lines run from the top edge to the bottom edge, so pixels are lit where the band appears
    // and a band drawn into the frame would alter them.
    for (int x = 0; x < 640; x += 3) platform::line(x, 0, 639 - x, 479);
    const auto frameBefore = rig.device->frame.pixels;

    // A line read on the graphics screen: the band is presented while the
    // keys come in; the picture the stage engines read back stays as it was.
    push(textEvent("1"));
    push(textEvent("2"));
    push(keyDownEvent(SDLK_RETURN));
    EXPECT_EQ(platform::readLine(), "12");
    EXPECT_EQ(rig.device->frame.pixels, frameBefore);

    rig.device->lineEdit.active = true;
    rig.device->lineEdit.text = "0.5";
    rig.backend->refresh(*rig.device);
    // Queued before waitForKey, which would otherwise block with nothing left to wake it.
    push(textEvent("x"));
    rig.backend->waitForKey(*rig.device);
    EXPECT_EQ(rig.device->frame.pixels, frameBefore);
}

SDL_Event mouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.state = SDL_PRESSED;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

TEST_F(SdlWindowBackend, ALeftClickOnThePictureAnswersAPointQuestion) {
    ASSERT_TRUE(rig.ready());
    platform::showGraphics();
    const platform::PointerWindow world{-2, 2, -1.5, 1.5};
    platform::setPointerWindow(world);
    int width = 0, height = 0;
    SDL_GetWindowSize(rig.window->handle(), &width, &height);
    const auto pixel = rig.window->screenPixelAt(width * 3 / 4, height / 4);
    ASSERT_TRUE(pixel);
    EXPECT_NEAR(pixel->x, 480, 1);
    EXPECT_NEAR(pixel->y, 120, 1);
    EXPECT_FALSE(rig.window->screenPixelAt(-1, 5));
    EXPECT_FALSE(rig.window->screenPixelAt(width, 5));

    // A right click and a click outside a question do nothing; the left
    // click answers x, and the same click y.
    push(mouseEvent(SDL_MOUSEBUTTONDOWN, width * 3 / 4, height / 4));
    push(textEvent("k"));
    EXPECT_EQ(platform::readKey(), 'k');
    push(mouseEvent(SDL_MOUSEBUTTONDOWN, width / 2, height / 2, SDL_BUTTON_RIGHT));
    push(mouseEvent(SDL_MOUSEBUTTONDOWN, width * 3 / 4, height / 4));
    EXPECT_EQ(platform::readLine(255, platform::PointAxis::x),
              platform::clickedCoordinate(world, pixel->x, pixel->y, platform::PointAxis::x));
    EXPECT_EQ(platform::readLine(255, platform::PointAxis::y),
              platform::clickedCoordinate(world, pixel->x, pixel->y, platform::PointAxis::y));
}

TEST_F(SdlWindowBackend, TheTitleNamesTheProgramAndWhatIsShown) {
    ASSERT_TRUE(rig.ready());
    platform::setTitle("Apfelm\x84nnchen, Detail 2");
    EXPECT_EQ(std::string(SDL_GetWindowTitle(rig.window->handle())), "sdltest — Apfelmännchen, Detail 2");
    platform::setTitle("");
    EXPECT_EQ(std::string(SDL_GetWindowTitle(rig.window->handle())), "sdltest");
}

TEST_F(SdlWindowBackend, F11SwitchesFullScreenOnAndOff) {
    ASSERT_TRUE(rig.ready());
    const auto fullScreen = [&] {
        // The desktop flag is made of two bits, one of them shared with ordinary full screen, so a
        // test for non-zero would accept the wrong mode.
        return (SDL_GetWindowFlags(rig.window->handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
               SDL_WINDOW_FULLSCREEN_DESKTOP;
    };
    ASSERT_FALSE(fullScreen());
    push(keyDownEvent(SDLK_F11));
    EXPECT_FALSE(platform::keyWaiting());
    EXPECT_TRUE(fullScreen());
    push(keyDownEvent(SDLK_F11));
    rig.backend->refresh(*rig.device);
    EXPECT_FALSE(fullScreen());
}

}  // namespace
