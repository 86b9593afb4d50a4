// Recipes of pictures: the keys a program read, the question it waits at,
// and the PNG text chunks that keep both in a saved picture.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "console/notice_screen.hpp"
#include "headless_fixture.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/file_store.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "platform/keyboard.hpp"
#include "platform/png_text.hpp"
#include "platform/pointer.hpp"
#include "platform/recipe.hpp"
#include "platform/run.hpp"
#include "testing/temporary_directory.hpp"

namespace {

using namespace platform;

// The script is what the run types. It differs from the recorded keys where keys stay unread or
// where a click becomes typed text.
struct RecordingCase {
    const char* name;
    std::function<void()> program;
    std::string script;
    std::string recorded;  // what device.readKeys holds after the run
};

// Clicks count only while a picture with a world window is shown, so both are set up before the
// questions. A click at (480, 120) gives x = -2 + 4 * 480 / 639, about 1.005, and y = 1.5 - 3 *
// 120 / 479, about 0.748.
void pointQuestion() {
    showGraphics();
    setPointerWindow({-2, 2, -1.5, 1.5});
    readLine(255, PointAxis::x);
    readLine(255, PointAxis::y);
    readKey();
}

TEST(Recipe, TheDeviceRecordsTheKeysAsTheProgramReadThem) {
    const RecordingCase cases[] = {
        {"keys and a line with its edits", [] { readKey(), readLine(), readAnyKey(); }, "xab\bc\r ", "xab\bc\r "},
        // An Escape that hurries a drawing is read too; the keys after the
        // last read are not.
        {"escape while busy", [] { readKey(), (void)escapeTyped(), readKey(); },
         "a\x1b"
         "bcd",
         "a\x1b"
         "b"},
        {"no escape typed", [] { (void)escapeTyped(), readKey(); }, "q", "q"},
        // A click is kept as the coordinates it typed (after Backspaces for
        // what was typed before it), both of them, then the next key.
        {"a click", pointQuestion, "12" + scriptClick(480, 120) + "k", "12\b\b1.005\r0.748\rk"},
        {"a polling loop",
         [] {
             // Asking whether a key waits must not record it, however often the loop asks. Only
             // the read below does, so z appears once.
             while (!keyWaiting()) {
             }
             readKey();
         },
         "z", "z"},
    };
    for (const auto& c : cases) {
        // The comma runs the program and then yields 0, the exit status runHeadless wants from a
        // program without a result.
        const HeadlessResult run = runHeadless([&] { return c.program(), 0; }, c.script);
        EXPECT_EQ(run.device->readKeys, c.recorded) << c.name;
        EXPECT_FALSE(run.exhausted) << c.name;
    }
}

TEST(Recipe, KeysTypedAheadAreRecordedOnlyWhenTheProgramReadsThem) {
    platform_test::HeadlessDevice d;
    // Fills the queue directly instead of running a script, so the test can empty it between two
    // reads. Recording at the time of typing would put b and c into the recipe although no program
    // saw them.
    d->keys = {'a', 'b', 'c'};
    readKey();
    EXPECT_EQ(d->readKeys, "a");
    d->keys.clear();  // what the window does with keys typed ahead
    d->keys.push_back('d');
    readKey();
    EXPECT_EQ(d->readKeys, "ad");
}

// The keys are single bytes of the screen's character set, while the script is UTF-8 with escapes
// for Return, Escape, Backspace and the backslash. Bytes 1 and 2, which introduce pointer events
// in a script, are dropped. Their literals are split because a following b or c would be read as
// part of the hex escape.
TEST(Recipe, KeysAreWrittenInTheKeyScriptSyntax) {
    const struct {
        std::string keys;
        std::string script;
    } cases[] = {
        {"a\r100\rj", "a\\r100\\rj"},
        {"\x1b\b\\", "\\e\\b\\\\"},
        {"\x84\x94\x81\xE1 x=-0.5", "äöüß x=-0.5"},
        {"\\r", "\\\\r"},  // a typed backslash before an r stays two keys
        {std::string("a\x01"
                     "b\x02"
                     "c",
                     5),
         "abc"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(keyScriptOf(c.keys), c.script) << c.script;
}

// Blanks around the question are trimmed and those inside it kept. On the text screen the search
// goes upwards over blank rows, as two lineEnd calls leave the cursor two rows below the question.
TEST(Recipe, TheWaitingPromptIsTheQuestionTheUserSees) {
    const struct {
        const char* name;
        std::function<void()> program;
        std::string prompt;
    } cases[] = {
        {"a question on the text screen",
         [] {
             writeText("  Gew\x84hlt wird am =  ");
             readKey();
         },
         "Gew\x84hlt wird am ="},
        {"the row above a blank cursor row", [] { writeText(" Weiter (j/n)?"), lineEnd(), lineEnd(), readKey(); },
         "Weiter (j/n)?"},
        {"a question in the picture",
         [] {
             showGraphics();
             outTextXY(8, 8, " akzeptabel (j/n)?");
             readKey();
         },
         "akzeptabel (j/n)?"},
        {"a line read in the picture",
         [] {
             showGraphics();
             outTextXY(8, 8, "n = ");
             readLine();
         },
         "n ="},
        {"any key without a prompt of the picture",
         [] {
             // The text here is a caption and the read does not claim it as a prompt, so the
             // general key hint is expected instead of "Bild 1".
             showGraphics();
             outTextXY(8, 8, "Bild 1");
             readAnyKey();
         },
         kKeyHint},
        {"any key after the picture's own prompt",
         [] {
             // Same kind of read as in the case before, but KeyPrompt::shown says that the
             // picture's last text is the question.
             showGraphics();
             outTextXY(8, 8, "Taste");
             readAnyKey(KeyPrompt::shown);
         },
         "Taste"},
    };
    for (const auto& c : cases) {
        // The empty script stops each program in its read, so the device is examined in the state
        // a user would be looking at.
        const HeadlessResult run = runHeadless([&] { return c.program(), 0; }, "");
        ASSERT_TRUE(run.exhausted) << c.name;
        EXPECT_TRUE(run.device->awaitingKey) << c.name;
        EXPECT_EQ(waitingPrompt(*run.device), c.prompt) << c.name;
    }
}

// Binary mode keeps line-end bytes as they are, which the chunk lengths and checksums depend on. A
// file that can't be opened gives an empty vector.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Three by two pixels of three bytes make 18 values, from 0 to 17 * 14 = 238. All differ and fit a
// byte, so a swapped pixel or colour channel shows up in a comparison.
RgbImage smallImage() {
    RgbImage image{3, 2, {}};
    for (int i = 0; i < 18; ++i) image.rgb.push_back(static_cast<std::uint8_t>(i * 14));
    return image;
}

// A chunk as another writer makes it, with zlib's CRC.
std::vector<std::uint8_t> chunk(const std::string& type, const std::string& data) {
    // The length is big-endian and counts the data alone, without type or checksum: ten bytes of
    // data give 0, 0, 0, 10.
    std::vector<std::uint8_t> out;
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
    // The checksum covers type and data but not the length, so the two are joined before it is
    // computed.
    const std::string body = type + data;
    out.insert(out.end(), body.begin(), body.end());
    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(crc >> shift));
    return out;
}

// GoogleTest builds a new fixture object for every test, so each one starts with its own directory
// and file names can be reused.
class PngTexts : public ::testing::Test {
protected:
    fractal_testing::TemporaryDirectory directory_;
    std::string path(const std::string& name) const { return (directory_.path() / name).string(); }
};

TEST_F(PngTexts, TextsAreAddedWithoutChangingAPixelAndReadBack) {
    ASSERT_TRUE(writePng(path("plain.png"), smallImage()));
    const std::vector<std::uint8_t> plain = bytesOf(path("plain.png"));
    // Latin-1 texts go as tEXt, which every viewer shows; others as iTXt.
    const struct {
        // Given and read back as UTF-8, whichever chunk type carries it. A newline may stay in
        // tEXt, but a tab moves the text to iTXt.
        std::string text;
        std::string type;
        // In tEXt this is Latin-1, one byte for each character. In iTXt four zero bytes come
        // first: the flag for uncompressed text, the compression method, an empty language tag and
        // an empty translated keyword.
        std::string stored;  // the chunk's text bytes
    } cases[] = {
        {"escapetime", "tEXt", "escapetime"},
        {"a\\r100\\rj äöü \\\\", "tEXt", "a\\r100\\rj \xE4\xF6\xFC \\\\"},
        {"x = π ▒", "iTXt", std::string(4, '\0') + "x = π ▒"},
        {"zwei\nZeilen", "tEXt", "zwei\nZeilen"},
        {"mit\tTab", "iTXt", std::string(4, '\0') + "mit\tTab"},
    };
    std::vector<PngText> texts;
    // The size is taken before the element is added, so the keywords run from K0 to K4.
    for (const auto& c : cases) texts.push_back({"K" + std::to_string(texts.size()), c.text});
    const std::vector<std::uint8_t> marked = withPngTexts(plain, texts);
    // withPngTexts returns an empty vector when it refuses, which this catches before the file is
    // written.
    ASSERT_GT(marked.size(), plain.size());
    ASSERT_EQ(storeFile(path("marked.png"), marked), 0);
    RgbImage read;
    ASSERT_TRUE(readPng(path("marked.png"), read));
    EXPECT_EQ(read.rgb, smallImage().rgb);
    const auto back = pngTexts(marked);
    ASSERT_TRUE(back.has_value());
    // Equal counts also show that writePng puts no texts of its own into the plain file.
    ASSERT_EQ(back->size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ((*back)[i].keyword, texts[i].keyword);
        EXPECT_EQ((*back)[i].text, cases[i].text);
        // The chunk as the format has it, with the checksum zlib computes.
        const std::vector<std::uint8_t> expected = chunk(cases[i].type, texts[i].keyword + '\0' + cases[i].stored);
        // Searches the whole file, so the bytes of the chunk are fixed by this test but not its
        // place.
        EXPECT_NE(std::search(marked.begin(), marked.end(), expected.begin(), expected.end()), marked.end())
            << cases[i].text;
    }
}

TEST_F(PngTexts, ChunksOfOtherWritersAreReadAndDamagedOnesLeftOut) {
    ASSERT_TRUE(writePng(path("plain.png"), smallImage()));
    std::vector<std::uint8_t> png = bytesOf(path("plain.png"));
    std::vector<std::uint8_t> extra = chunk("tEXt", std::string("Programm") + '\0' + "collage \xE4");  // Latin-1 ä
    // The 1 after the keyword's terminator marks the text as compressed. The checksum is right, so
    // this chunk is left out because of its text, unlike the next one.
    const auto compressed = chunk("iTXt", std::string("Tasten") + '\0' + '\1' + '\0' + '\0' + '\0' + "xx");
    auto damaged = chunk("iTXt", std::string("Wartet") + std::string(5, '\0') + "frage");
    // Length and type take the first eight bytes, so index 10 is the third letter of the keyword.
    // Changing it after the checksum was computed makes the two disagree.
    damaged[10] ^= 1;
    extra.insert(extra.end(), compressed.begin(), compressed.end());
    extra.insert(extra.end(), damaged.begin(), damaged.end());
    // The signature takes 8 bytes and the IHDR chunk 4 + 4 + 13 + 4 = 25, so 33 is the first place
    // after the header, which has to stay first. The cut to 40 bytes further down therefore ends
    // inside the first inserted chunk.
    png.insert(png.begin() + 33, extra.begin(), extra.end());
    const auto texts = pngTexts(png);
    ASSERT_TRUE(texts.has_value());
    ASSERT_EQ(texts->size(), 1u);
    EXPECT_EQ((*texts)[0].text, "collage ä");

    // Cut inside a chunk, or no PNG at all: nothing is read.
    EXPECT_FALSE(pngTexts(std::span(png).first(40)).has_value());
    // Without its first byte the signature no longer matches, although all chunks are still there.
    const std::vector<std::uint8_t> notPng(png.begin() + 1, png.end());
    EXPECT_FALSE(pngTexts(notPng).has_value());
    EXPECT_TRUE(withPngTexts(notPng, std::vector<PngText>{{"a", "b"}}).empty());
    // Keywords outside the format's rules are refused.
    const std::string refused[] = {"", " Tasten", "Tas\ntten", "Maßstab", std::string(80, 'k')};
    // The last of them has 80 characters, one more than the format allows.
    for (const std::string& keyword : refused)
        EXPECT_TRUE(withPngTexts(png, std::vector<PngText>{{keyword, "x"}}).empty()) << keyword;
}

TEST_F(PngTexts, AScreenshotKeepsItsRecipe) {
    // The script is one line, "Größe" in the screen's character set, and the key j. Its literal is
    // split because the e would otherwise be read as part of the hex escape.
    const HeadlessResult run = runHeadless(
        [] {
            readLine();
            showGraphics();
            outTextXY(8, 8, "akzeptabel (j/n)?");
            readKey();
            return 0;
        },
        "Gr\x94\xE1"
        "e\rj");
    ASSERT_FALSE(run.exhausted);
    const std::string saved = saveScreenshot(*run.device, directory_.path().string(), "juliainverse");
    ASSERT_EQ(saved, path("juliainverse-001.png"));
    const auto texts = pngTexts(bytesOf(saved));
    ASSERT_TRUE(texts.has_value());
    const auto recipe = recipeIn(*texts);
    ASSERT_TRUE(recipe.has_value());
    EXPECT_EQ(recipe->program, "juliainverse");
    // One text holds the whole session: the umlauts as UTF-8, the Return as an escape, and the
    // answer j directly behind it.
    EXPECT_EQ(recipe->keyScript, "Größe\\rj");
    EXPECT_FALSE(recipe->waiting.has_value());  // saved while the program worked
    RgbImage image;
    ASSERT_TRUE(readPng(saved, image));
    EXPECT_EQ(image.rgb, renderShown(*run.device).rgb);

    // Saved while it waits: the question is kept too.
    const HeadlessResult waiting = runHeadless(
        [] {
            showGraphics();
            outTextXY(8, 8, "akzeptabel (j/n)?");
            readKey();
            return 0;
        },
        "");
    const auto waitingTexts = pngTexts(bytesOf(saveScreenshot(*waiting.device, directory_.path().string(), "x")));
    ASSERT_TRUE(waitingTexts.has_value());
    const auto waitingRecipe = recipeIn(*waitingTexts);
    ASSERT_TRUE(waitingRecipe.has_value());
    EXPECT_EQ(waitingRecipe->waiting, "akzeptabel (j/n)?");
    // No key was read before the question, so the key script is present but empty.
    EXPECT_EQ(waitingRecipe->keyScript, "");
}

}  // namespace

namespace {

// A program whose picture depends on the time of day, as a random initial
// set does: seeded from the clock, random pixels.
int randomPicture() {
    showGraphics();
    seedRandomFromClock();
    for (int i = 0; i < 200; ++i) putPixel(randomBelow(640), randomBelow(480), 4);
    // Holds the finished picture: with an empty script the run ends here, after all pixels are
    // set.
    readKey();
    return 0;
}

TEST(Recipe, TheClockReadingsMakeTheSamePictureAgain) {
    const std::vector<std::uint64_t> window = {49012345};  // as a window run read it
    // The last argument supplies the clock readings in place of the virtual clock, and the device
    // records them as they are used.
    const HeadlessResult first = runHeadless(randomPicture, "", 12345, {}, std::nullopt, window);
    EXPECT_EQ(first.device->clockReadings, window);
    const Recipe recipe = recipeOf(*first.device, "limitset");
    // Goes through the text form a saved picture carries, so that writing and parsing the readings
    // is covered too.
    const auto back = recipeIn(recipeTexts(recipe));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->clock, window);
    // Uses the readings that came back rather than the original ones; the pixels match only if the
    // round trip lost nothing.
    const HeadlessResult again = runHeadless(randomPicture, "", 12345, {}, std::nullopt, back->clock);
    EXPECT_EQ(again.device->frame.pixels, first.device->frame.pixels);
    // Without them the virtual clock seeds another picture.
    const HeadlessResult other = runHeadless(randomPicture, "");
    EXPECT_NE(other.device->frame.pixels, first.device->frame.pixels);
    // Readings of the virtual clock are recorded as well, and seeding takes exactly one.
    EXPECT_EQ(other.device->clockReadings, std::vector<std::uint64_t>{HeadlessBackend::kStartOfDayMs});
}

TEST(Recipe, ClockReadingsAreCommaSeparatedMilliseconds) {
    const struct {
        std::string text;
        // An empty list and no value differ: an empty text means that the clock was never read,
        // while no value means that the text is malformed. The long row of nines is refused
        // because it exceeds 64 bits.
        std::optional<std::vector<std::uint64_t>> readings;
    } cases[] = {
        {"36000000", std::vector<std::uint64_t>{36000000}},
        {"1,22,333", std::vector<std::uint64_t>{1, 22, 333}},
        {"", std::vector<std::uint64_t>{}},
        {"1,,2", std::nullopt},
        {"1,", std::nullopt},
        {"-5", std::nullopt},
        {"12a", std::nullopt},
        {"1x2", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clockReadingsIn(c.text), c.readings) << c.text;
        // Only well-formed texts are turned back, and they must come out character for character.
        if (c.readings) {
            EXPECT_EQ(clockText(*c.readings), c.text);
        }
    }
    // A recipe with a damaged clock is no recipe: it would make another picture.
    const std::vector<PngText> damaged = {{kRecipeProgram, "limitset"}, {kRecipeKeys, "3\\r"}, {kRecipeClock, "x"}};
    // Program and keys are valid here, so the clock alone makes the recipe fail.
    EXPECT_FALSE(recipeIn(damaged).has_value());
}

}  // namespace

namespace {

// The launcher's notice before the first menu takes a key of its own: the
// recipe begins after it, as a run without the notice reads the keys.
TEST(Recipe, TheKeyOfANoticeBeforeTheProgramIsNoKeyOfItsRecipe) {
    ::setenv(kLauncherNoticeVariable, "Die Dateien liegen in /tmp/x.", 1);
    // The blank answers the notice and the a is for the program. A recipe that kept both would
    // feed the blank to the program when replayed without a notice.
    const HeadlessResult run = runHeadless(
        [] {
            tellLauncherNotice();
            readKey();
            return 0;
        },
        " a");
    ::unsetenv(kLauncherNoticeVariable);
    ASSERT_FALSE(run.exhausted);
    EXPECT_EQ(run.device->readKeys, "a");
}

}  // namespace
