// The arithmetic of the world-to-screen mapping, inline so that the stage
// engine's inner loop can use it without calls.
#pragma once

#include <cstdint>

namespace common::detail {

// Rounds half away from zero and limits the result to int16; NaN gives -1.
inline std::int16_t roundToInt16(double v) {
    if (v > -32768.5 && v < 32767.5) {
        auto t = static_cast<int>(v);  // truncates towards zero
        const double fraction = v - t;  // exact
        if (fraction >= 0.5) ++t;
        else if (fraction <= -0.5) --t;
        return static_cast<std::int16_t>(t);
    }
    if (v != v) return -1;
    return v > 0 ? std::int16_t{32767} : std::int16_t{-32768};
}

inline std::int16_t mapColumn(int maxX, double xmin, double xmax, double x) {
    return roundToInt16(maxX * (x - xmin) / (xmax - xmin));
}

inline std::int16_t mapRow(int maxY, double ymin, double ymax, double y) {
    if (y > ymax) return -1;
    if (y < ymin) return static_cast<std::int16_t>(maxY + 1);
    return roundToInt16(maxY * (ymax - y) / (ymax - ymin));
}

}  // namespace common::detail
