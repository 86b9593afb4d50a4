// Clock and random numbers.
#pragma once

#include <cstdint>

namespace platform {

void delayMs(int ms);         // wait; headless runs advance a virtual clock
std::uint64_t timeOfDayMs();  // milliseconds since midnight
void seedRandom(std::uint32_t seed);
void seedRandomFromClock();
int randomBelow(int n);  // 0..n-1; 0 when n <= 0

}  // namespace platform
