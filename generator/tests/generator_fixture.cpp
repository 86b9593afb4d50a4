/*
 * Runs the whole generator program from a string of keys and gives the tests two ways to judge the
 * result. The scratch files are decoded from 6-byte reals into points or intervals, and the
 * picture is compared pixel by pixel with expected segments. Tests turn world points into screen
 * segments with polygonOnScreen and pass these to the picture checks, which share one
 * point-to-segment distance.
 */
#include "generator_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/real48.hpp"
#include "generator/generator_program.hpp"

namespace generator_tests {

namespace {
// 479 - 24 - 1 = 454 is the last row that belongs to the picture.
constexpr int kPictureBottom = 479 - 3 * 8 - 1;  // the status lines start below

std::vector<double> readReals(const fractal_testing::Session& session, const std::string& file) {
    const std::vector<std::uint8_t> bytes = session.fileBytes(file);
    std::vector<double> reals;
    // A tail shorter than 6 bytes is ignored, so a cut-off last record does not show up here.
    for (std::size_t at = 0; at + 6 <= bytes.size(); at += 6) {
        common::Real48 r;
        std::copy(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + 6), r.bytes.begin());
        reals.push_back(common::decodeReal48(r));
    }
    return reals;
}

// Clamping t keeps the nearest point on the segment: for (0, 0) to (10, 0) the point (13, 4) gives
// t = 1.3, cut to 1, and so the distance 5 to the end. A segment of length 0 counts as a point.
double distanceToSegment(double px, double py, const ScreenSegment& s) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}
}  // namespace

fractal_testing::Session runGenerator(std::string_view keys) {
    return fractal_testing::runSession(generator::runGeneratorProgram, keys);
}

std::string catalogueKeys(int k, int colours) {
    std::string keys("a");
    keys += std::to_string(k);
    keys += '\r';
    keys += std::to_string(colours);
    keys += "\rn";
    return keys;
}

std::vector<Point> readNodes(const fractal_testing::Session& session, const std::string& file) {
    const std::vector<double> reals = readReals(session, file);
    std::vector<Point> nodes;
    for (std::size_t i = 0; i + 1 < reals.size(); i += 2) nodes.push_back({reals[i], reals[i + 1]});
    return nodes;
}

std::vector<Interval> readIntervals(const fractal_testing::Session& session, const std::string& file) {
    std::vector<Interval> intervals;
    for (const Point& p : readNodes(session, file)) intervals.push_back({p.x, p.y});
    return intervals;
}

void expectNodesNear(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    // Must come before the loop, which indexes actual up to expected.size(). On a mismatch it
    // leaves only this function; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-10) << "node " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-10) << "node " << i;
    }
}

std::vector<ScreenSegment> polygonOnScreen(const common::WorldWindow& w, const std::vector<Point>& points) {
    std::vector<ScreenSegment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.push_back(
            {static_cast<double>(screenX(w, points[i - 1].x)), static_cast<double>(screenY(w, points[i - 1].y)),
             static_cast<double>(screenX(w, points[i].x)), static_cast<double>(screenY(w, points[i].y))});
    }
    return segments;
}

int expectSegmentColours(const fractal_testing::Session& session, const std::vector<ScreenSegment>& segments,
                         const std::function<int(int)>& colourOf) {
    int checked = 0;
    for (std::size_t j = 0; j < segments.size(); ++j) {
        const ScreenSegment& s = segments[j];
        const double mx = (s.x1 + s.x2) / 2;
        const double my = (s.y1 + s.y2) / 2;
        bool isolated = true;
        for (std::size_t other = 0; other < segments.size() && isolated; ++other) {
            // The 3 x 3 block read below reaches about 2 pixels from the exact midpoint once that
            // is rounded, so a margin of 2.5 keeps other lines out of it. A segment of 5 pixels or
            // less that joins another is therefore skipped.
            if (other != j && distanceToSegment(mx, my, segments[other]) <= 2.5) isolated = false;
        }
        if (!isolated) continue;
        ++checked;
        const int expected = colourOf(static_cast<int>(j) + 1);
        const int cx = static_cast<int>(std::lround(mx));
        const int cy = static_cast<int>(std::lround(my));
        int found = 0;
        for (int y = cy - 1; y <= cy + 1; ++y) {
            for (int x = cx - 1; x <= cx + 1; ++x) {
                const int value = session.pixel(x, y);
                // Background is allowed because a thin line does not fill the block; a third
                // colour fails.
                if (value == expected)
                    ++found;
                else
                    EXPECT_EQ(value, 0) << "segment " << j + 1 << " near (" << x << ", " << y << ")";
            }
        }
        EXPECT_GT(found, 0) << "segment " << j + 1 << " should show colour " << expected << " at (" << cx << ", " << cy
                            << ")";
    }
    return checked;
}

// An empty picture gives 0, so a test needs expectSegmentColours as well to notice missing
// segments.
long pixelsOffSegments(const fractal_testing::Session& session, const std::vector<ScreenSegment>& segments) {
    long off = 0;
    for (int y = 0; y <= kPictureBottom; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (session.pixel(x, y) == 0) continue;
            const bool near = std::any_of(segments.begin(), segments.end(),
                                          [&](const ScreenSegment& s) { return distanceToSegment(x, y, s) <= 1.5; });
            if (!near) ++off;
        }
    }
    return off;
}

}  // namespace generator_tests
