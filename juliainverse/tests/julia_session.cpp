/*
 * Builds key scripts, runs the whole program on them, and reduces the finished session to values a
 * test can compare: decoded file records or pixel counts.
 */
#include "julia_session.hpp"

#include "common/record_file.hpp"
#include "juliainverse/juliainverse_program.hpp"

namespace juliainverse_test {

Session runJulia(std::string_view keys, const fractal_testing::SessionOptions& options) {
    return fractal_testing::runSession(juliainverse::runJuliaInverseProgram, keys, options);
}

std::vector<quadratic::Complex> complexRecords(const Session& session, const std::string& name) {
    const std::vector<std::uint8_t> bytes = session.fileBytes(name);
    std::vector<quadratic::Complex> points;
    // The bound admits whole records only, so a shorter tail is dropped and an empty file gives no
    // points.
    for (std::size_t at = 0; at + quadratic::kComplexRecordSize <= bytes.size(); at += quadratic::kComplexRecordSize)
        points.push_back(quadratic::getComplex(bytes.data() + at));
    return points;
}

long countNear(const Session& session, int x, int y, int radius, int value) {
    long count = 0;
    // The rim counts: radius 1 tests five pixels, the centre and its four direct neighbours.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius && session.pixel(x + dx, y + dy) == value) ++count;
    return count;
}

std::string setIterationStart(std::string_view c1, std::string_view c2, std::string_view r, std::string_view r0) {
    std::string keys = "i";
    keys.append(c1).append("\r").append(c2).append("\rj").append(r).append("\r");
    // Empty means the inner radius is not asked, so not even a return is sent; "0" is still typed.
    // For 0, 0, 2, 0.5 the keys are i0\r0\rj2\r0.5\rj.
    if (!r0.empty()) keys.append(r0).append("\r");
    return keys + "j";
}

}  // namespace juliainverse_test
