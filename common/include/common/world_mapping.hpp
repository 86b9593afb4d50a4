// The arithmetic of the world-to-screen mapping, inline so that the inner
// loops of the stage pictures (the stage engine, the preimage pictures) can
// map many points of one window without a call and a division per point.
#pragma once

#include <cmath>
#include <cstdint>

namespace common {

namespace detail {

// Rounds half away from zero and limits the result to int16; NaN gives -1.
inline std::int16_t roundToInt16(double v) {
    if (v > -32768.5 && v < 32767.5) return static_cast<std::int16_t>(std::round(v));
    if (v != v) return -1;
    return v > 0 ? std::int16_t{32767} : std::int16_t{-32768};
}

}  // namespace detail

// One axis of a world window on the screen: column(x) is
// rounded(scale * (x - low) / (high - low)); row(y) is measured from high
// (row 0) down to low (row scale), with -1 above high and scale + 1 below
// low. For the many points of a stage there is no division per point: the
// quotient is taken as a product with the reciprocal, and where that product
// lies so close to a rounding boundary (a half) that the two could round
// differently, the exact quotient decides. The results are those of the
// formulas, bit for bit.
class AxisMapper {
public:
    AxisMapper(int scale, double low, double high) : scale_(scale), low_(low), high_(high), width_(high - low) {
        inverse_ = 1 / width_;
        fast_ = std::isfinite(inverse_) && std::abs(inverse_) > 1e-300 && std::abs(inverse_) < 1e300;
    }

    std::int16_t column(double x) const { return quotient(scale_ * (x - low_)); }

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
        return detail::roundToInt16(numerator / width_);
    }

    int scale_;
    double low_, high_, width_, inverse_ = 0;
    bool fast_ = false;
};

}  // namespace common
