// The wall clock's time of day, for the back ends that run in real time
// (window and browser).
#pragma once

#include <cstdint>

namespace platform::detail {

// Milliseconds since local midnight.
std::uint64_t localTimeOfDayMs();

}  // namespace platform::detail
