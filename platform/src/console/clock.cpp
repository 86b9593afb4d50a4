// Waiting, the time of day and the program's random numbers.
#include "platform/clock.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>

#include "console/local_clock.hpp"
#include "platform/device.hpp"

namespace platform {

namespace detail {

std::uint64_t localTimeOfDayMs() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const long long secondsOfDay = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    return static_cast<std::uint64_t>(secondsOfDay * 1000 + std::max<long long>(millis, 0));
}

}  // namespace detail

void delayMs(int ms) {
    Device& d = device();
    // What was drawn before the pause is on the screen during it.
    d.refreshNow();
    if (ms > 0) d.backend().sleepMs(d, ms);
}

std::uint64_t timeOfDayMs() {
    Device& d = device();
    const std::uint64_t ms = d.backend().timeOfDayMs(d);
    if (d.clockReadings.size() < Device::kMaxClockReadings) d.clockReadings.push_back(ms);
    return ms;
}

// xorshift32 on device().randomState. The seed goes through one round of a
// 32-bit mixing function first, so neighbouring seeds give unrelated
// sequences; the state is never 0 (xorshift would stay at 0).
void seedRandom(std::uint32_t seed) {
    std::uint32_t z = seed + 0x9E3779B9u;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    device().randomState = z == 0 ? 0x2545F491u : z;
}

void seedRandomFromClock() { seedRandom(static_cast<std::uint32_t>(timeOfDayMs())); }

namespace {

std::uint32_t nextRandom(std::uint32_t& state) {
    std::uint32_t x = state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return x;
}

}  // namespace

// Uniform: xorshift32 yields each of 1 .. 2^32 - 1 once per period, so
// value - 1 is uniform on 0 .. 2^32 - 2; draws from the incomplete last
// block of n values are rejected.
int randomBelow(int n) {
    if (n <= 0) return 0;
    std::uint32_t& state = device().randomState;
    const auto range = static_cast<std::uint32_t>(n);
    constexpr std::uint32_t kValues = 0xFFFFFFFFu;  // how many distinct values - 1 can take
    const std::uint32_t accepted = kValues / range * range;
    for (;;) {
        const std::uint32_t value = nextRandom(state) - 1;
        if (value < accepted) return static_cast<int>(value % range);
    }
}

}  // namespace platform
