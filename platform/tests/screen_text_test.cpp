// Screen texts: which bytes count as an unconverted UTF-8 text, and that
// every way onto the screen reports one to the device.
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/screen_text.hpp"

namespace {

using namespace platform;

TEST(ScreenText, Utf8SequencesAreRecognisedAndCodePage437TextIsNot) {
    struct Case {
        const char* bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"erf\xC3\xBCllt", true},             // ü in UTF-8
        {"\xC3\x9F", true},                   // ß
        {"z\xC2\xB2-c", true},                // ²
        {"\xE2\x80\xA6", true},               // …
        {"\xCF\x86", true},                   // φ
        {"erf\x81llt", false},                // ü in code page 437
        {"gr\x94\xE1te", false},              // größte in code page 437
        {"\xC3 \xBC", false},                 // lead and continuation apart
        {"\xC3", false},                      // cut short at the end
        {"\xE2\x80", false},                  // this one too
        {"\xDA\xC4\xBF\xB3\xC5\xB4", false},  // ┌─┐│┼┤ (box edges)
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fromCp437(c.bytes));
        EXPECT_EQ(looksLikeUtf8(c.bytes), c.utf8);
    }
}

TEST(ScreenText, TheDeviceKeepsEveryUnconvertedTextItIsGiven) {
    platform_test::HeadlessDevice d;
    writeText(toCp437(" erfüllt"));
    writeText(" plain");
    outTextXY(0, 0, "\x81");
    EXPECT_TRUE(d->unconvertedTexts.empty());

    writeText(screenBytes(" erfüllt"));
    outTextXY(0, 0, screenBytes("z²"));
    noteDrawnText("Ähnlich");
    ASSERT_EQ(d->unconvertedTexts.size(), 3u);
    EXPECT_EQ(d->unconvertedTexts[0], " erfüllt");
    EXPECT_EQ(d->unconvertedTexts[1], "z²");
    EXPECT_EQ(d->unconvertedTexts[2], "Ähnlich");

    for (int i = 0; i < 20; ++i) writeText(screenBytes("ä"));
    EXPECT_EQ(d->unconvertedTexts.size(), 8u);  // a few kept, not all
}

}  // namespace
