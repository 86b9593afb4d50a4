/*
 * Builds the one-line screenshot notice, converting to code page 437 before measuring, so that one
 * byte counts as one column.
 */
#include "sdl/screenshot_notice.hpp"

#include "platform/cp437.hpp"
#include "platform/file_error_reason.hpp"

namespace platform::sdl {

std::string screenshotNotice(std::string_view path, int error, std::string_view home, std::size_t columns) {
    if (path.empty()) {
        std::string notice = toCp437("Bild nicht gespeichert: " + fileErrorReason(error));
        if (notice.size() > columns) notice.resize(columns);
        return notice;
    }
    while (home.size() > 1 && home.back() == '/') home.remove_suffix(1);
    std::string shown(path);
    // The slash test keeps a home of /home/ann from matching /home/anna/a.png.
    if (home.size() > 1 && path.starts_with(home) && path.size() > home.size() && path[home.size()] == '/')
        shown = "~" + std::string(path.substr(home.size()));
    const std::string lead = toCp437("Bild gespeichert: ");
    std::string place = toCp437(shown);
    if (lead.size() + place.size() > columns) {
        // With 40 columns and the 18-byte lead, 19 bytes of the path's end remain; room stays
        // below place.size(), so the subtraction cannot wrap.
        const std::size_t room = columns > lead.size() + 3 ? columns - lead.size() - 3 : 0;
        place = "..." + place.substr(place.size() - room);
    }
    return (lead + place).substr(0, columns);
}

}  // namespace platform::sdl
