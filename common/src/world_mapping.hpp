// The arithmetic of the world-to-screen mapping, inline so that the stage
// engine's inner loop can use it without calls.
#pragma once

#include <cmath>
#include <cstdint>

namespace common::detail {

// Rounds half away from zero and limits the result to int16; NaN gives -1.
inline std::int16_t roundToInt16(double v) {
    if (v > -32768.5 && v < 32767.5) {
        auto t = static_cast<int>(v);  // truncates towards zero
        const double fraction = v - t;  // exact
        // Without branches: the stage engine rounds about a million values
        // per stage, and whether a fraction reaches a half is a coin toss.
        t += static_cast<int>(fraction >= 0.5) - static_cast<int>(fraction <= -0.5);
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

// The same mappings for many points of one window, without a division per
// point: the quotient is taken as a product with the reciprocal, and where
// that product lies so close to a rounding boundary (a half) that the two
// could round differently, the exact quotient decides. The results are
// those of mapColumn / mapRow, bit for bit.
class AxisMapper {
public:
    AxisMapper(int scale, double low, double high) : scale_(scale), low_(low), high_(high), width_(high - low) {
        inverse_ = 1 / width_;
        fast_ = std::isfinite(inverse_) && std::abs(inverse_) > 1e-300 && std::abs(inverse_) < 1e300;
    }

    std::int16_t column(double x) const { return quotient(scale_ * (x - low_)); }

    // Rows: the axis runs from high (row 0) down to low (row scale).
    std::int16_t row(double y) const {
        if (y > high_) return -1;
        if (y < low_) return static_cast<std::int16_t>(scale_ + 1);
        return quotient(scale_ * (high_ - y));
    }

private:
    std::int16_t quotient(double numerator) const {
        if (fast_) {
            const double v = numerator * inverse_;
            if (v > -32000 && v < 32000) {
                const auto t = static_cast<int>(v);
                const double fraction = v - t;
                const double distance = std::abs(std::abs(fraction) - 0.5);
                if (distance > 1e-9)
                    return static_cast<std::int16_t>(t + static_cast<int>(fraction > 0.5) -
                                                     static_cast<int>(fraction < -0.5));
            }
        }
        return roundToInt16(numerator / width_);
    }

    int scale_;
    double low_, high_, width_, inverse_ = 0;
    bool fast_ = false;
};

}  // namespace common::detail
