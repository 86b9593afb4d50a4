// Whole pictures against reviewed reference pictures: catches what a few
// probed pixels miss (a shape a little too small, a label gone, one image
// of a system shifted).
//
// The references are PNG files in the repository, e.g.
// limitset/tests/references/system-06.png. On a mismatch the helper writes
// the actual picture and a picture of the differences into test-artifacts/
// (in the test's working directory) and says how to accept the actual one:
// run the test again with FRACTAL_ACCEPT_PICTURES=1, which writes every
// differing or missing reference; look at the new PNGs before committing.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "testing/session.hpp"

namespace fractal_testing {

// The environment variable that makes matchesReferencePicture write the
// references instead of comparing.
inline constexpr const char* kAcceptPicturesVariable = "FRACTAL_ACCEPT_PICTURES";

// The session's graphics screen, rendered through the palette and the
// background, pixel for pixel equal to the reference (a path relative to the
// source tree).
::testing::AssertionResult matchesReferencePicture(const Session& session, std::string_view reference);

// n with at least two digits ("07"), as in the names of numbered references.
std::string twoDigits(int n);

// A case of a table of numbered pictures (a catalogue entry, an initial
// set): printed as "13 Blatt", named "13_Blatt" in the test name.
struct NumberedPicture {
    int number;
    const char* name;
};
void PrintTo(const NumberedPicture& c, std::ostream* out);
std::string numberedPictureName(const ::testing::TestParamInfo<NumberedPicture>& info);

}  // namespace fractal_testing
