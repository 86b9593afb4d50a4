#include "common/record_file.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/file_error_reason.hpp"
#include "platform/run.hpp"
#include "platform/title.hpp"
#include "testing/session.hpp"
#include "testing/small_disk.hpp"
#include "testing/temporary_directory.hpp"

namespace common {
namespace {

using fractal_testing::runWithDevice;
using platform::fileErrorReason;

// The console as one line of words: rows joined, runs of blanks made one.
std::string consoleWords(const fractal_testing::Session& s) {
    // A report may be wrapped over several rows, so a search for a whole sentence needs the rows
    // as one string.
    std::string words;
    for (int row = 1; row <= 25; ++row) {
        // The added blank keeps the last word of a row apart from the first word of the next.
        // Leading and repeated blanks are dropped, so empty rows add nothing.
        for (const char c : s.textRow(row) + " ")
            if (c != ' ' || (!words.empty() && words.back() != ' ')) words.push_back(c);
    }
    return words;
}

// A test record that tells its number: the first four bytes alone determine n, so a record read
// from the wrong position is noticed.
std::array<std::uint8_t, 12> record12(std::uint32_t n) {
    std::array<std::uint8_t, 12> r{};
    // Byte i is byte i % 4 of n plus i, modulo 256. For n = 1 the record starts 1, 1, 2, 3, 5;
    // adding i makes the three groups of four differ.
    for (int i = 0; i < 12; ++i) r[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((n >> (i % 4 * 8)) + i);
    return r;
}

TEST(RecordFile, SizesPositionsAndMixedReadWrite) {
    auto session = runWithDevice([] {
        RecordFile file("data", 40);
        file.create();
        std::array<std::uint8_t, 40> r{};
        for (std::uint8_t i = 0; i < 3; ++i) {
            r.fill(i);
            file.write(r.data());
        }
        EXPECT_EQ(file.size(), 3);
        EXPECT_TRUE(file.atEnd());
        file.close();
        // The file holds the bare records without any header: 3 * 40 bytes.
        EXPECT_EQ(std::filesystem::file_size("data"), 120u);

        file.openExisting();
        EXPECT_EQ(file.size(), 3);
        EXPECT_FALSE(file.atEnd());
        file.seek(2);
        file.read(r.data());
        EXPECT_EQ(r[39], 2);
        EXPECT_TRUE(file.atEnd());
        // Read record 0, overwrite record 1, read record 2: positions follow.
        file.seek(0);
        file.read(r.data());
        EXPECT_EQ(r[0], 0);
        r.fill(7);
        file.write(r.data());
        // Reads and writes move one common position: reading record 0 leads to 1, overwriting
        // record 1 leads to 2.
        EXPECT_EQ(file.position(), 2);
        file.read(r.data());
        EXPECT_EQ(r[0], 2);
        EXPECT_EQ(file.size(), 3);
        // Append after positioning to the end; read back what was just written.
        file.seek(file.size());
        r.fill(9);
        file.write(r.data());
        file.seek(1);
        file.read(r.data());
        EXPECT_EQ(r[5], 7);
        // Record 3 was written just before and the file has not been closed since, so the read has
        // to see data that may still be pending.
        file.seek(3);
        file.read(r.data());
        EXPECT_EQ(r[5], 9);
        EXPECT_EQ(file.size(), 4);
        file.close();
        EXPECT_EQ(std::filesystem::file_size("data"), 160u);
    });
    EXPECT_EQ(session.exitStatus, 0);
}

TEST(RecordFile, CreateEmptiesAnExistingFile) {
    auto session = runWithDevice([] {
        // The temporary stream is destroyed at the end of this statement, which puts the 20 bytes
        // on disk before create runs.
        std::ofstream("data", std::ios::binary).write("0123456789abcdefghij", 20);  // ten 2-byte records
        RecordFile file("data", 2);
        file.create();
        EXPECT_EQ(file.size(), 0);
        const std::array<std::uint8_t, 2> r{'x', 'y'};
        file.write(r.data());
        EXPECT_EQ(file.size(), 1);
        file.close();
        EXPECT_EQ(std::filesystem::file_size("data"), 2u);
        {
            RecordFile again("data", 2);
            again.create();  // closed by the destructor
        }
        EXPECT_EQ(std::filesystem::file_size("data"), 0u);
    });
    EXPECT_EQ(session.exitStatus, 0);
}

TEST(RecordFile, StreamsManyRecordsAcrossBufferBoundaries) {
    auto session = runWithDevice([] {
        constexpr std::uint32_t kCount = 300000;  // 3.6 MB, several buffer fills
        RecordFile file("many", 12);
        file.create();
        // The temporary array lives until the end of the full expression, so the pointer stays
        // valid for the duration of the write call.
        for (std::uint32_t i = 0; i < kCount; ++i) file.write(record12(i).data());
        // Overwrite a few records in the middle while the writes are pending.
        file.seek(100000);
        file.write(record12(1).data());
        file.close();
        // An overwrite that was appended instead would show here as 12 bytes too many.
        ASSERT_EQ(std::filesystem::file_size("many"), std::uintmax_t{kCount} * 12);

        file.openExisting();
        std::array<std::uint8_t, 12> r{};
        for (std::uint32_t i = 0; i < kCount; ++i) {
            file.read(r.data());
            ASSERT_EQ(r, record12(i == 100000 ? 1 : i)) << i;
        }
        EXPECT_TRUE(file.atEnd());
        // Bulk reads from a position inside the read-ahead and beyond it.
        file.seek(kCount - 5);
        std::vector<std::uint8_t> block(12 * 10);
        // A bulk read at the end returns the number of records it got, 5 of 10 and then 0, whereas
        // read of a single record behind the end is an error that ends the program.
        EXPECT_EQ(file.readRecords(block.data(), 10), 5u);
        EXPECT_EQ(file.readRecords(block.data(), 10), 0u);
        file.close();
    });
    EXPECT_EQ(session.exitStatus, 0);
}

TEST(RecordFile, MissingFileEndsTheProgramWithAnIoError) {
    auto session = runWithDevice([] {
        RecordFile file("fehlt", 6);
        file.openExisting();
        ADD_FAILURE() << "openExisting returned";
    });
    EXPECT_EQ(session.exitStatus, 2);
    // The report has to appear on the text console, so the graphics screen must not be showing
    // when the program ends.
    EXPECT_FALSE(session.graphicsShown());
    EXPECT_NE(consoleWords(session).find(
                  "Ein-/Ausgabefehler beim Öffnen der Datei \"fehlt\": Datei oder Verzeichnis nicht gefunden "),
              std::string::npos)
        << session.screenText();
}

TEST(RecordFile, ReadingBehindTheEndOfATruncatedFileIsAnError) {
    auto session = runWithDevice([] {
        std::ofstream("kurz", std::ios::binary).write("0123456789", 10);  // one record and a piece
        RecordFile file("kurz", 6);
        file.openExisting();
        // Only whole records count: 10 / 6 = 1, and the four bytes left over are no record.
        EXPECT_EQ(file.size(), 1);
        std::array<std::uint8_t, 6> r{};
        file.read(r.data());
        EXPECT_EQ(r[5], '5');
        // The position is now 1, where only four of the six bytes exist.
        file.read(r.data());
        ADD_FAILURE() << "read past the end returned";
    });
    EXPECT_EQ(session.exitStatus, 2);
    EXPECT_NE(consoleWords(session).find("Lesen der Datei \"kurz\": Lesen hinter dem Dateiende"), std::string::npos)
        << session.screenText();
}

// Every file fault ends the program with the German report of its own
// reason: never a signal, an English text, a wrong reason or a silently
// empty file; the window title no longer names the picture.
struct FileFault {
    const char* name;
    std::function<void(const std::filesystem::path&)> prepare;  // in the run's directory, before the run
    std::function<void()> body;                                 // in the run
    const char* reported;                                       // words of the console
    std::uint64_t smallDisk = 0;                                // bytes of a tmpfs to run on (0: none)
    rlim_t fileSizeLimit = RLIM_INFINITY;
    const char* emptied = nullptr;  // a file whose partly written records must be gone afterwards
};

// The fault may strike in create, in a write or as late as close, when buffered records reach the
// disk; the failure is recorded only if all three get through.
void writeRecords(const char* name, std::size_t count) {
    RecordFile file(name, 6);
    file.create();
    const std::array<std::uint8_t, 6> r{1, 2, 3, 4, 5, 6};
    for (std::size_t i = 0; i < count; ++i) file.write(r.data());
    file.close();
    ADD_FAILURE() << "writing " << count << " records returned";
}

void openRecords(const char* name) {
    RecordFile file(name, 6);
    file.openExisting();
    ADD_FAILURE() << "openExisting returned";
}

TEST(RecordFile, EveryFileFaultEndsWithItsGermanReport) {
    namespace fs = std::filesystem;
    const std::vector<FileFault> faults = {
        {"file size limit",
         {},
         [] { writeRecords("gross", 100000); },
         "Schreiben der Datei \"gross\": Die Datei ist zu groß",
         0,
         64 * 1024,
         "gross"},
        {"full disk",
         {},
         [] { writeRecords("voll", 200000); },
         "Schreiben der Datei \"voll\": Kein Platz auf dem Gerät",
         256 * 1024,
         RLIM_INFINITY,
         "voll"},
        {"copy onto a full disk",
         {},
         [] {
             {
                 RecordFile file("neu", 6);
                 file.create();
                 const std::array<std::uint8_t, 6> r{1, 2, 3, 4, 5, 6};
                 for (int i = 0; i < 100000; ++i) file.write(r.data());  // 600 kB of a 1 MiB disk
                 file.close();
             }
             copyRecordFile("neu", "alt", 6);
             ADD_FAILURE() << "the copy returned";
         },
         "Schreiben der Datei \"alt\": Kein Platz auf dem Gerät",
         1u << 20,
         RLIM_INFINITY,
         "alt"},
        // A link is read through (and refused when it leads to a device),
        // never written through: create() replaces it (see below).
        {"symbolic link to /dev/null", [](const fs::path& d) { fs::create_symlink("/dev/null", d / "null"); },
         [] { openRecords("null"); }, "Öffnen der Datei \"null\": Keine gewöhnliche Datei"},
        {"FIFO", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0666), 0); },
         [] { openRecords("fifo"); }, "Öffnen der Datei \"fifo\": Keine gewöhnliche Datei"},
        {"FIFO to create", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0666), 0); },
         [] { writeRecords("fifo", 1); }, "Anlegen der Datei \"fifo\": Keine gewöhnliche Datei"},
        {"symbolic link loop",
         [](const fs::path& d) {
             fs::create_symlink("b", d / "a");
             fs::create_symlink("a", d / "b");
         },
         [] { openRecords("a"); }, "Öffnen der Datei \"a\": Zu viele Ebenen symbolischer Verknüpfungen"},
        {"directory", [](const fs::path& d) { fs::create_directory(d / "ordner"); }, [] { openRecords("ordner"); },
         "Öffnen der Datei \"ordner\": Ist ein Verzeichnis"},
    };
    for (const FileFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        std::unique_ptr<fractal_testing::SmallDisk> disk;
        std::unique_ptr<fractal_testing::TemporaryDirectory> folder;
        fractal_testing::SessionOptions options;
        if (fault.smallDisk > 0) {
            disk = std::make_unique<fractal_testing::SmallDisk>(fault.smallDisk);
            if (!disk->mounted()) {
                std::cout << "skipped \"" << fault.name << "\": " << disk->failure() << '\n';
                continue;
            }
            options.directory = disk->path();
        } else {
            folder = std::make_unique<fractal_testing::TemporaryDirectory>("record-fault");
            options.directory = folder->path();
        }
        if (fault.prepare) fault.prepare(options.directory);
        rlimit previous{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit limited = previous;
        limited.rlim_cur = std::min(fault.fileSizeLimit, previous.rlim_max);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        // A picture's title while the fault comes; over the message the
        // title names the program alone again, as over any text screen.
        const auto session = runWithDevice(
            [&] {
                platform::setTitle("Koch-Kurve, Stufe 1");
                fault.body();
            },
            {}, options);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &previous), 0);
        EXPECT_EQ(session.exitStatus, 2);
        ASSERT_FALSE(session.titles.empty());
        EXPECT_EQ(session.titles.back(), "");
        EXPECT_NE(consoleWords(session).find(fault.reported), std::string::npos) << session.screenText();
        if (fault.emptied) {
            std::error_code error;
            const auto size = fs::file_size(options.directory / fault.emptied, error);
            EXPECT_TRUE(error || size == 0) << fault.emptied << " keeps " << size << " bytes";
        }
    }
}

TEST(RecordFile, CreateReplacesALinkInsteadOfWritingThroughIt) {
    namespace fs = std::filesystem;
    const fractal_testing::TemporaryDirectory outside("record-outside");
    const fractal_testing::InTemporaryDirectory here("record-link");
    std::ofstream(outside / "ziel") << "fremd";
    fs::create_symlink(outside / "ziel", "screen0");
    fs::create_symlink(outside / "fehlt", "newnodes");  // a dangling link: create() would make its target
    for (const char* name : {"screen0", "newnodes"}) {
        RecordFile file(name, 6);
        file.create();
        const std::array<std::uint8_t, 6> r{1, 2, 3, 4, 5, 6};
        file.write(r.data());
        file.close();
        EXPECT_FALSE(fs::is_symlink(name)) << name;
        EXPECT_EQ(fs::file_size(name), 6u) << name;
    }
    std::ifstream in(outside / "ziel");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fremd");
    EXPECT_FALSE(fs::exists(outside / "fehlt"));
}

TEST(FileErrorReason, EveryErrorNumberHasAGermanText) {
    // No reason in the system's English words (checked in the C locale).
    for (int errnum = 1; errnum < 134; ++errnum) {
        const std::string reason = fileErrorReason(errnum);
        EXPECT_FALSE(reason.empty()) << errnum;
        // This loop also accepts the general text with the number; the next one demands more for
        // the errors it lists.
        EXPECT_NE(reason, std::strerror(errnum)) << errnum;
    }
    // The numbers the file operations of the programs can end with (open,
    // read, write, close, ftruncate, stat, rename, fsync, statvfs, flock;
    // network and encrypted file systems) each have a text of their own.
    const std::string fallback = "Systemfehler Nummer";
    for (const int errnum :
         {EACCES,  EAGAIN, EBADF,   EBUSY,     EDESTADDRREQ, EDQUOT, EEXIST,       EFAULT,    EFBIG,        EINTR,
          EINVAL,  EIO,    EISDIR,  ELOOP,     EMFILE,       EMLINK, ENAMETOOLONG, ENFILE,    ENODEV,       ENOENT,
          ENOMEM,  ENOSPC, ENOSYS,  ENOTDIR,   ENOTEMPTY,    ENXIO,  EOPNOTSUPP,   EOVERFLOW, EPERM,        EPIPE,
          EROFS,   ESPIPE, ETXTBSY, EXDEV,     ENOLCK,       ESTALE, ETIMEDOUT,    ENOTCONN,  ECONNABORTED, EHOSTDOWN,
          ENOLINK, EPROTO, ECOMM,   EREMOTEIO, ENODATA,      ENOKEY, ENOMEDIUM,    EUCLEAN,   EILSEQ}) {
        EXPECT_EQ(fileErrorReason(errnum).find(fallback), std::string::npos)
            << errnum << ": " << fileErrorReason(errnum);
    }
    // A number without a text of its own is still reported by its value, while 0, no error, gives
    // an empty reason.
    EXPECT_EQ(fileErrorReason(4711), "Systemfehler Nummer 4711");
    EXPECT_EQ(fileErrorReason(0), "");
}

// A computation may fill the disk of the current directory up to its
// margin: 2 % of the disk, at least 1 MiB and at most 64 MiB, never more
// than a quarter of the disk. The refusal names what must be free, margin
// included.
TEST(FreeSpace, AComputationLeavesTheMarginFree) {
    constexpr std::uint64_t kKiB = std::uint64_t{1} << 10;
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> margins = {
        {0, 0},                  // unknown: the writes report a full disk
        {64 * kKiB, 16 * kKiB},  // a quarter of a tiny disk
        {2 * kMiB, 512 * kKiB},
        {4 * kMiB, 1 * kMiB},  // the least margin
        {50 * kMiB, 1 * kMiB},
        {100 * kMiB, 100 * kMiB / 50},  // 2 %
        {3200 * kMiB, 64 * kMiB},       // the most
        {10 * kGiB, 64 * kMiB},
        {std::uint64_t{1} << 62, 64 * kMiB}};
    for (const auto& [total, margin] : margins) EXPECT_EQ(freeSpaceMarginFor(total), margin) << total;
    fractal_testing::SmallDisk disk(2 * kMiB);
    if (!disk.mounted()) GTEST_SKIP() << disk.failure();
    fractal_testing::SessionOptions options;
    options.directory = disk.path();
    bool twoFit = false;
    bool moreFits = true;
    std::uint64_t needed = 0;
    std::uint64_t neededForAll = 0;
    runWithDevice(
        [&] {
            twoFit = enoughFreeSpaceFor(1536 * kKiB);
            moreFits = enoughFreeSpaceFor(1536 * kKiB + 4096);
            needed = freeSpaceNeededFor(5 * kMiB);
            neededForAll = freeSpaceNeededFor(std::numeric_limits<std::uint64_t>::max() - 1);
        },
        {}, options);
    EXPECT_TRUE(twoFit);
    EXPECT_FALSE(moreFits);
    EXPECT_EQ(needed, 5 * kMiB + 512 * kKiB);
    EXPECT_EQ(neededForAll, std::numeric_limits<std::uint64_t>::max());
}

// In the browser the storage quota is the disk: the same room, the same
// margin (here a quota of 2 MiB, nothing used, as a small disk of 2 MiB).
TEST(FreeSpace, AStorageQuotaCountsAsTheDisk) {
    constexpr std::uint64_t kKiB = std::uint64_t{1} << 10;
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    const fractal_testing::InTemporaryDirectory directory("free-space-quota");
    bool fits = false;
    bool moreFits = true;
    std::uint64_t needed = 0;
    platform::runHeadless(
        [&] {
            fits = enoughFreeSpaceFor(1536 * kKiB);
            moreFits = enoughFreeSpaceFor(1536 * kKiB + 4096);
            needed = freeSpaceNeededFor(5 * kMiB);
            return 0;
        },
        "", 12345, {}, platform::StorageQuota{2 * kMiB, 2 * kMiB});
    EXPECT_TRUE(fits);
    EXPECT_FALSE(moreFits);
    EXPECT_EQ(needed, 5 * kMiB + 512 * kKiB);
}

TEST(RecordFile, RealOverflowIsReported) {
    auto session = runWithDevice([] {
        std::array<std::uint8_t, 6> r{};
        // A Real48 ends just below 2^127, about 1.7e38, so 1e39 has no stored form. The last
        // argument supplies the file name for the report.
        putReal(r.data(), 1e39, "werte");
        ADD_FAILURE() << "putReal returned";
    });
    EXPECT_EQ(session.exitStatus, 2);
    EXPECT_NE(consoleWords(session).find("Schreiben der Datei \"werte\""), std::string::npos) << session.screenText();
}

TEST(RecordFields, LittleEndianIntegersRealsAndTexts) {
    // Room for the largest text field used here: one length byte and 255 characters.
    std::array<std::uint8_t, 256> at{};
    // As 16 bits, -2 is 0xFFFE, and the low byte comes first.
    putInt16(at.data(), -2);
    EXPECT_EQ(at[0], 0xFE);
    EXPECT_EQ(at[1], 0xFF);
    EXPECT_EQ(getInt16(at.data()), -2);
    putInt16(at.data(), 0x1234);
    EXPECT_EQ(at[0], 0x34);
    EXPECT_EQ(getInt16(at.data()), 0x1234);

    putReal(at.data(), 0.001, "x");
    EXPECT_EQ(at[0], 0x77);
    EXPECT_EQ(at[5], 0x03);
    EXPECT_NEAR(getReal(at.data()), 0.001, 1e-14);

    // The filler makes visible that putText clears the field to its last byte instead of leaving
    // old contents behind the text.
    at.fill(0xAA);
    putText(at.data(), 255, "Farn");
    EXPECT_EQ(at[0], 4);
    EXPECT_EQ(std::string(at.begin() + 1, at.begin() + 5), "Farn");
    EXPECT_EQ(at[5], 0);
    EXPECT_EQ(at[255], 0);
    EXPECT_EQ(getText(at.data(), 255), "Farn");
    at[0] = 200;  // a length byte beyond the capacity is cut to it
    EXPECT_EQ(getText(at.data(), 10).size(), 10u);
}

}  // namespace
}  // namespace common
