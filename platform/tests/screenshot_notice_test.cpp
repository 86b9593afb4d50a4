// What the window's band says after F12: the folder with the home as "~",
// the end of a long path, or the German reason of a failure.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/cp437.hpp"
#include "sdl/screenshot_notice.hpp"

namespace {

using platform::sdl::screenshotNotice;

TEST(ScreenshotNotice, NamesTheFolderWithTheHomeAsTilde) {
    struct Case {
        const char* path;
        int error;
        const char* home;
        std::size_t columns;
        const char* notice;  // UTF-8
    };
    const Case cases[] = {
        {"/home/anna/Dokumente/Fraktale/limitset/limitset-001.png", 0, "/home/anna", 79,
         "Bild gespeichert: ~/Dokumente/Fraktale/limitset/limitset-001.png"},
        {"/home/anna/Fraktale/collage/collage-002.png", 0, "/home/anna/", 79,
         "Bild gespeichert: ~/Fraktale/collage/collage-002.png"},
        // Only a whole folder of the path is the home.
        {"/home/anna2/x-001.png", 0, "/home/anna", 79, "Bild gespeichert: /home/anna2/x-001.png"},
        {"/tmp/fraktale-limitset.Ab12/limitset-001.png", 0, "", 79,
         "Bild gespeichert: /tmp/fraktale-limitset.Ab12/limitset-001.png"},
        {"/x-001.png", 0, "/", 79, "Bild gespeichert: /x-001.png"},
        {"/home/anna/Übungen/limitset-001.png", 0, "/home/anna", 79, "Bild gespeichert: ~/Übungen/limitset-001.png"},
        // Too long for the band: the end of the path, the file's name.
        {"/home/anna/sehr/tief/verschachtelt/Ordner/Fraktale/limitset/limitset-001.png", 0, "/home/anna", 50,
         "Bild gespeichert: ...ale/limitset/limitset-001.png"},
        {"", EACCES, "/home/anna", 79, "Bild nicht gespeichert: Zugriff verweigert"},
        {"", EROFS, "/home/anna", 79, "Bild nicht gespeichert: Das Dateisystem ist nur lesbar"},
        {"", ENOSPC, "/home/anna", 30, "Bild nicht gespeichert: Kein P"},
    };
    for (const Case& c : cases) {
        const std::string notice = screenshotNotice(c.path, c.error, c.home, c.columns);
        EXPECT_EQ(platform::fromCp437(notice), c.notice) << c.path;
        EXPECT_LE(notice.size(), c.columns) << c.path;
    }
}

}  // namespace
