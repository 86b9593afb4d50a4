/*
 * Plays a key script through the whole program and reads back what the run left: files as complex
 * records, the screen as pixels. Expected text is drawn afresh in a second run on its own device
 * and compared cell by cell, so a check follows the real glyphs and colours.
 */
#include "julia_session.hpp"

#include "common/record_file.hpp"
#include "common/screen.hpp"
#include "juliainverse/juliainverse_program.hpp"
#include "platform/cp437.hpp"
#include "quadratic/picture_view.hpp"

namespace juliainverse_test {

Session runJulia(std::string_view keys, const fractal_testing::SessionOptions& options) {
    return fractal_testing::runSession(juliainverse::runJuliaInverseProgram, keys, options);
}

std::vector<quadratic::Complex> complexRecords(const Session& session, const std::string& name) {
    const std::vector<std::uint8_t> bytes = session.fileBytes(name);
    std::vector<quadratic::Complex> points;
    // An incomplete record at the end is dropped; fewer bytes than one record give an empty
    // vector.
    for (std::size_t at = 0; at + quadratic::kComplexRecordSize <= bytes.size(); at += quadratic::kComplexRecordSize)
        points.push_back(quadratic::getComplex(bytes.data() + at));
    return points;
}

bool showsText(const Session& session, int x, int y, std::string_view utf8, int colour) {
    // After conversion each character is one byte, so byte i belongs to the cell at x + 8 * i,
    // even for an umlaut that takes two bytes in UTF-8.
    const std::string bytes = platform::toCp437(utf8);
    const Session reference = fractal_testing::runWithDevice([&] {
        common::startGraphics();
        common::showGraphicsScreen();
        quadratic::QuadraticView view{quadratic::QuadraticForm::inverse, {}, {}, {}, false, {}};
        quadratic::drawText(view, bytes, x, y, colour);
    });
    // Cells of the program glyphs (codes 32..64) are opaque and must match
    // pixel for pixel; letters from the font are transparent, so only their
    // own pixels are compared (an axis may run through them).
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int code = static_cast<unsigned char>(bytes[i]);
        // "5" (code 53) must also match where the reference is 0; "A" (code 65) is held only to
        // its lit pixels.
        const bool opaque = code >= 32 && code <= 64;
        const int cellX = x + 8 * static_cast<int>(i);
        for (int row = y; row < y + 8; ++row) {
            for (int column = cellX; column < cellX + 8; ++column) {
                const int expected = reference.pixel(column, row);
                if ((opaque || expected != 0) && session.pixel(column, row) != expected) return false;
            }
        }
    }
    return true;
}

long countNear(const Session& session, int x, int y, int radius, int value) {
    long count = 0;
    // Radius 1 covers five pixels: the corners have 1 + 1 > 1 and drop out.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius && session.pixel(x + dx, y + dy) == value) ++count;
    return count;
}

std::string setIterationStart(std::string_view c1, std::string_view c2, std::string_view r, std::string_view r0) {
    std::string keys = "i";
    keys.append(c1).append("\r").append(c2).append("\rj").append(r).append("\r");
    // "0", "0", "2", "0.5" give "i0\r0\rj2\r0.5\rj"; an empty r0 adds not even a Return, which the
    // next prompt would otherwise receive.
    if (!r0.empty()) keys.append(r0).append("\r");
    return keys + "j";
}

}  // namespace juliainverse_test
