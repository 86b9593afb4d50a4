// The journal's text: written by a store, read back by the next start.
#include "files/store_journal.hpp"

#include <charconv>

#include "platform/file_store.hpp"

namespace platform::detail {
namespace {

constexpr std::string_view kHead = "fraktal-journal 1";
// A line: "r SIZE CHECKSUM TEMPORARY TARGET" with both names in hexadecimal.
constexpr std::size_t kMaxLineBytes = 2 + 20 + 17 + 2 * 22 + 1 + 2 * 255 + 1;
// The worst case in numbers: a line takes up to 595 bytes, so 256 lines take 152320. The head's 17
// bytes, 5 for its line end and the count line, and 21 for the checksum line make 152363, well
// below 1048576.
static_assert(kHead.size() + 5 + kMaxJournalEntries * kMaxLineBytes + 21 < kMaxJournalBytes);
constexpr std::size_t kMaxNameBytes = 255;

constexpr char kDigits[] = "0123456789abcdef";

// Two lowercase digits a byte, the high half first: "ä" (0xC3 0xA4) becomes "c3a4". Without the
// unsigned cast a negative char would index outside the digit table.
std::string hex(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

std::string hex64(std::uint64_t value) {
    std::string text(16, '0');
    // Filled from the right, so leading zeros stay: 255 becomes fourteen zeros and "ff". unhex64
    // accepts exactly these 16 digits.
    for (int k = 15; k >= 0; --k, value >>= 4) text[static_cast<std::size_t>(k)] = kDigits[value & 15];
    return text;
}

// Capital letters are refused, as hex and hex64 write small ones only.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unhex(std::string_view text) {
    // An odd count would leave half a byte. An empty text passes and gives an empty name, which
    // journalTargetName refuses.
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t k = 0; k < text.size(); k += 2) {
        const int high = digitValue(text[k]), low = digitValue(text[k + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::optional<std::uint64_t> unhex64(std::string_view text) {
    if (text.size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = digitValue(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::optional<std::uint64_t> decimal(std::string_view text) {
    // Nineteen digits fit 64 bits even when all are nines, so the conversion cannot overflow. A
    // leading zero is refused except in "0" itself, which leaves one spelling for each number.
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The next line of `text` from `at` (without its '\n'); nullopt at the end
// or for a last line without '\n'.
std::optional<std::string_view> nextLine(std::string_view text, std::size_t& at) {
    const std::size_t end = text.find('\n', at);
    // `at` stays where it was when no full line is left.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

// The fields of a line split at single blanks.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', at);
        // Two blanks in a row, or one at the end, yield an empty field, so a badly spaced line
        // fails the field count in parseJournal. The parts are views into the line and live only
        // as long as its text.
        parts.push_back(line.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at));
        if (blank == std::string_view::npos) return parts;
        at = blank + 1;
    }
}

std::string checksumLine(std::string_view before) {
    return "sum " + hex64(journalChecksum({reinterpret_cast<const std::uint8_t*>(before.data()), before.size()}));
}

}  // namespace

std::uint64_t journalChecksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    // The exclusive or comes before the multiplication, which wraps at 64 bits. Journals on disk
    // hold these values, so a change of order or constant would make them unreadable.
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3u;
    return hash;
}

bool journalTargetName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           !isOwnFileName(name);
}

// Checks nothing itself: an empty list, more than kMaxJournalEntries entries or a name outside the
// rules gives a text that parseJournal refuses.
std::string journalText(std::span<const JournalEntry> entries) {
    std::string text = std::string(kHead) + "\n" + std::to_string(entries.size()) + "\n";
    for (const JournalEntry& entry : entries) {
        text += entry.replace ? "r " : "n ";
        text += std::to_string(entry.size) + " " + hex64(entry.checksum) + " " + hex(entry.temporary) + " " +
                hex(entry.target) + "\n";
    }
    // The sum covers everything before its own line, the last line end included.
    return text + checksumLine(text) + "\n";
}

// All or nothing: the first line that breaks a rule gives nullopt, and no entries read before it
// are handed out.
std::optional<std::vector<JournalEntry>> parseJournal(std::string_view text) {
    if (text.size() > kMaxJournalBytes) return std::nullopt;
    std::size_t at = 0;
    const std::optional<std::string_view> head = nextLine(text, at);
    const std::optional<std::string_view> countLine = nextLine(text, at);
    if (!head || *head != kHead || !countLine) return std::nullopt;
    const std::optional<std::uint64_t> count = decimal(*countLine);
    // Bounded before the loop, so a damaged count cannot ask for more entries than a store writes.
    if (!count || *count < 1 || *count > kMaxJournalEntries) return std::nullopt;
    std::vector<JournalEntry> entries;
    for (std::uint64_t k = 0; k < *count; ++k) {
        const std::optional<std::string_view> line = nextLine(text, at);
        if (!line) return std::nullopt;
        const std::vector<std::string_view> parts = fields(*line);
        if (parts.size() != 5 || (parts[0] != "r" && parts[0] != "n")) return std::nullopt;
        const std::optional<std::uint64_t> size = decimal(parts[1]);
        const std::optional<std::uint64_t> checksum = unhex64(parts[2]);
        std::optional<std::string> temporary = unhex(parts[3]);
        std::optional<std::string> target = unhex(parts[4]);
        if (!size || !checksum || !temporary || !target) return std::nullopt;
        if (!isStoreTemporaryName(*temporary) || !journalTargetName(*target)) return std::nullopt;
        // Each temporary and each target may occur once; a second rename from the same temporary
        // would find it gone, and one to the same target would meet the first file.
        for (const JournalEntry& other : entries)
            if (other.temporary == *temporary || other.target == *target) return std::nullopt;
        entries.push_back({std::move(*temporary), std::move(*target), parts[0] == "r", *size, *checksum});
    }
    // Noted before the sum line is read, because nextLine moves `at` past it.
    const std::size_t sumAt = at;
    const std::optional<std::string_view> sum = nextLine(text, at);
    // A journal cut short has no complete sum line, and one with anything behind that line is
    // refused too.
    if (!sum || *sum != checksumLine(text.substr(0, sumAt)) || at != text.size()) return std::nullopt;
    return entries;
}

}  // namespace platform::detail
