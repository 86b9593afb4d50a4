// Contraction factor and similarity dimension of a whole system of maps.
#include "affine/dimension.hpp"

#include <cmath>

namespace affine {

namespace {

constexpr int kMaxNewtonSteps = 10000;

}  // namespace

double collageContraction(std::span<const AffineMap> maps) {
    double sc = 0;
    for (const AffineMap& map : maps) {
        const double s = contractionFactor(map.A);
        if (s > sc) sc = s;
    }
    return sc;
}

std::optional<double> similarityDimension(std::span<const double> factors, double eps) {
    if (factors.empty()) return std::nullopt;
    for (const double s : factors)
        if (!(s > 0 && s < 1)) return std::nullopt;
    double d = 1;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        double f = -1;
        double derivative = 0;
        for (const double s : factors) {
            const double l = std::log(s);
            const double p = std::exp(d * l);
            f += p;
            derivative += p * l;
        }
        const double delta = f / derivative;
        d -= delta;
        if (!std::isfinite(d)) return std::nullopt;
        if (std::abs(delta) < eps) return d;
    }
    return std::nullopt;
}

}  // namespace affine
