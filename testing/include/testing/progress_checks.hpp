// What the window would have shown of a run's long work: its progress
// reports, as a session keeps them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run.hpp"

namespace fractal_testing {

// Whether the reports come as one piece of work per label, in the order of
// `labels` (code page 437), each piece's fractions never going back and its
// last report ending it at 1. On a mismatch the message lists the reports.
::testing::AssertionResult progressInOrder(const std::vector<platform::ProgressRecord>& reports,
                                           const std::vector<std::string>& labels);

}  // namespace fractal_testing
