// Contraction factor and similarity dimension of a whole system of maps.
#include "affine/dimension.hpp"

#include <cmath>

namespace affine {

namespace {

// Newton's method from D = 1 settles within a handful of steps whenever it
// settles at all (the sum is convex and falls in D); bisection needs about
// one step per bit of the reals.
constexpr int kMaxNewtonSteps = 100;
constexpr int kMaxBisectionSteps = 2200;
// A step this small against D itself is below what the reals resolve: for
// factors just below 1, D is huge and neighbouring reals lie further apart
// than eps.
constexpr double kRelativeTolerance = 1e-12;

bool settled(double step, double d, double eps) {
    return std::abs(step) < eps || std::abs(step) <= kRelativeTolerance * std::abs(d);
}

double moranSum(std::span<const double> factors, double d) {
    double sum = -1;
    for (const double s : factors) sum += std::exp(d * std::log(s));
    return sum;
}

std::optional<double> byNewton(std::span<const double> factors, double eps) {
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
        if (settled(delta, d, eps)) return d;
    }
    return std::nullopt;
}

// For factors so small that Newton's first step leaves the range of the
// reals. The sum falls strictly from n - 1 >= 0 at D = 0 towards -1.
std::optional<double> byBisection(std::span<const double> factors, double eps) {
    double low = 0;
    double high = 1;
    while (moranSum(factors, high) > 0 && high < 1e300) high *= 2;
    for (int step = 0; step < kMaxBisectionSteps && !settled((high - low) * 4, high, eps); ++step) {
        const double middle = low + (high - low) / 2;
        if (!(middle > low && middle < high)) break;  // no real lies between them
        if (moranSum(factors, middle) > 0)
            low = middle;
        else
            high = middle;
    }
    const double d = low + (high - low) / 2;
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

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
    if (!(eps >= 0)) return std::nullopt;
    if (const std::optional<double> d = byNewton(factors, eps)) return d;
    return byBisection(factors, eps);
}

}  // namespace affine
