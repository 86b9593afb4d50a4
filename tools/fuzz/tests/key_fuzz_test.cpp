// The key fuzzer's own pieces: reports that --keys reads back, and the
// profile every program of the suite is fuzzed with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fractal_program_table.hpp"
#include "key_fuzz/key_escapes.hpp"
#include "key_fuzz/profile.hpp"
#include "key_fuzz/random_script.hpp"

namespace {

TEST(KeyEscapes, EveryByteComesBackAsItWasAndAHexDigitAfterAnEscapeStaysAKey) {
    std::string keys;
    for (int byte = 0; byte < 256; ++byte) {
        keys += static_cast<char>(byte);
        keys += 'a';  // a hex digit after every byte, \x1b among them
    }
    const std::string text = key_fuzz::escapedKeys(keys);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 32 && byte < 127) << "unprintable byte " << int{byte} << " in the report";
    }
    EXPECT_EQ(key_fuzz::unescapedKeys(text), keys);
    EXPECT_EQ(key_fuzz::escapedKeys("5\r\x1b\b\\\""), "5\\r\\x1b\\b\\\\\\\"");
}

TEST(KeyEscapes, MalformedFormsAreRefused) {
    for (const char* text : {"\\", "a\\", "\\q", "\\x", "\\x4", "\\x4g", "\\xg4", "\\x+1", "\\x-1"}) {
        EXPECT_EQ(key_fuzz::unescapedKeys(text), std::nullopt) << text;
    }
    EXPECT_EQ(key_fuzz::unescapedKeys("\\x4A\\x00"), std::string("J\0", 2));
}

// Every program has a profile (its own or the default) whose scripts are
// made of its keys: the length asked for, and no more "j" than its limit.
TEST(FuzzProfiles, EveryProgramGetsScriptsWithinItsLimits) {
    for (const auto& program : fractal::programTable) {
        const key_fuzz::Profile profile = key_fuzz::profileFor(program.name);
        EXPECT_EQ(profile.name, program.name);
        EXPECT_FALSE(profile.letters.empty()) << program.name;
        ASSERT_NE(profile.damagedContent, nullptr) << program.name;
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            const std::string keys = key_fuzz::scriptForSeed(profile, seed, 200);
            EXPECT_EQ(keys.size(), 200u) << program.name << " seed " << seed;
            EXPECT_LE(std::count(keys.begin(), keys.end(), 'j'), profile.yesLimit) << program.name << " seed " << seed;
            EXPECT_EQ(keys, key_fuzz::scriptForSeed(profile, seed, 200)) << "a seed's script changed";
        }
    }
    const key_fuzz::Profile unknown = key_fuzz::profileFor("sechstes");
    EXPECT_EQ(unknown.name, "sechstes");
    EXPECT_EQ(unknown.letters, key_fuzz::defaultProfile("x").letters);
    EXPECT_TRUE(unknown.files.empty());
}

}  // namespace
