// Shared pieces of the generator tests: running the program from a key
// script, reading the scratch files, and checking pictures made of segments.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/screen.hpp"
#include "testing/picture_text.hpp"
#include "testing/screen_checks.hpp"
#include "testing/session.hpp"

namespace generator_tests {

// World to screen as the program maps it, and glyph text on the screen.
using fractal_testing::AroundLetters;
using fractal_testing::pictureText;
using fractal_testing::screenX;
using fractal_testing::screenY;
using fractal_testing::showsPictureText;

fractal_testing::Session runGenerator(std::string_view keys);

// Keys of a catalogue choice: generator k, colour count, no division point.
std::string catalogueKeys(int k, int colours);

struct Point {
    double x = 0, y = 0;
};
struct Interval {
    double first = 0, second = 0;
};

// The reals of a scratch file, two per record for nodes and intervals.
std::vector<Point> readNodes(const fractal_testing::Session& session, const std::string& file = "oldnodes");
std::vector<Interval> readIntervals(const fractal_testing::Session& session, const std::string& file = "oldints");

void expectNodesNear(const std::vector<Point>& actual, const std::vector<Point>& expected);

struct ScreenSegment {
    double x1, y1, x2, y2;
};
// The segments of the polygon through the points, in screen coordinates.
std::vector<ScreenSegment> polygonOnScreen(const common::WorldWindow& w, const std::vector<Point>& points);

// For every segment whose midpoint lies more than 2 pixels from all other
// segments: the pixels around the midpoint show colourOf(j) (j from 1) and
// no other colour. Returns the number of segments checked.
int expectSegmentColours(const fractal_testing::Session& session, const std::vector<ScreenSegment>& segments,
                         const std::function<int(int)>& colourOf);

// Set pixels of the picture area (above the status lines) farther than
// 1.5 pixels from every segment.
long pixelsOffSegments(const fractal_testing::Session& session, const std::vector<ScreenSegment>& segments);

}  // namespace generator_tests
