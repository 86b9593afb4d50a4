// The names an upload may have in a program's folder.
#include <gtest/gtest.h>

#include <string>

#include "files/upload_name.hpp"

namespace {

using platform::kMaxUploadNameBytes;
using platform::uploadNameRefusal;

// Checks which upload names are taken and which reason the others get, one table row per name.
// Limits are tested on both sides, and long umlaut names are built by repetition because the
// length counts UTF-8 bytes, not characters.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

struct NameCase {
    // A std::string rather than a C string, so that a name can hold a zero byte: the "Collagen"
    // row passes its length 10 explicitly to keep the bytes after it.
    std::string name;
    const char* refusalPart;  // nullptr: taken
};

TEST(UploadName, TakesTheNamesTheProgramsCanTypeAndRefusesTheOthersWithTheReason) {
    const NameCase cases[] = {
        {"basis", nullptr},
        {"blätter.pol", nullptr},
        {"Größe ß 2", nullptr},
        {std::string(kMaxUploadNameBytes, 'a'), nullptr},
        {std::string(kMaxUploadNameBytes + 1, 'a'), "zu lang"},
        {std::string(300, 'x'), "zu lang"},
        // 125 umlauts are 250 bytes, 126 are 252.
        {repeated("ü", 125) + "a", nullptr},
        {repeated("ü", 126), "zu lang"},
        {repeated("ü", 200), "zu lang"},
        {std::string("Collagen\0x", 10), "Steuerzeichen"},
        {"a\tb", "Steuerzeichen"},
        {"a\x7f", "Steuerzeichen"},
        {"", "keinen Namen"},
        {".versteckt", "versteckt"},
        {".", "versteckt"},
        {".fraktal-journal", "\".fraktal-\""},
        {".fraktal-store-abc123", "\".fraktal-\""},
        {"preis €", "nicht schreiben"},
        {"日本", "nicht schreiben"},
        {"kaputt\xc3", "nicht schreiben"},
    };
    for (const NameCase& c : cases) {
        const auto refusal = uploadNameRefusal(c.name);
        if (c.refusalPart == nullptr) {
            EXPECT_FALSE(refusal.has_value()) << c.name << ": " << refusal.value_or("");
        } else {
            // Stops the test at a name that was wrongly taken, because the next check dereferences
            // the refusal.
            ASSERT_TRUE(refusal.has_value()) << c.name;
            // Only a part of the message is compared, so its other wording can change without
            // breaking the table.
            EXPECT_NE(refusal->find(c.refusalPart), std::string::npos) << c.name << ": " << *refusal;
        }
    }
}

}  // namespace
