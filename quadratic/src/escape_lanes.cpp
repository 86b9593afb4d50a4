// The vector loop of the escape kernel, compiled once per instruction set
// (SSE2, SSE4, AVX2, AVX-512, NEON, ...) and chosen at run time.
//
// Every lane runs exactly the plain loop of escape_count.cpp: the same
// products and sums in the same order (this library is built without
// contraction into fused multiply-adds), the same strict or inclusive test,
// and each lane keeps the count of its own exit. The lanes of a block go on
// stepping after their exit, masked out, until every lane of the block is
// done.

// Scalable vectors (SVE, RVV) cannot be held in arrays; their machines run
// the fixed-width target (NEON) instead.
#ifndef HWY_DISABLED_TARGETS
#define HWY_DISABLED_TARGETS (HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128 | HWY_RVV)
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "escape_lanes.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "escape_lanes.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/escape_kernel.hpp"

HWY_BEFORE_NAMESPACE();
namespace quadratic::detail {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Independent vectors in flight, enough to hide the latency of one step.
constexpr std::size_t kVectors = 4;
// Steps of the first round; each further round may take half as many
// again. Points that leave at once are done in the first; the long ones
// are gathered again after every round, so that the lanes of a block stay
// busy.
constexpr int kFirstRound = 32;
int nextRound(int round) { return round + round / 2; }

// The points of the columns still counting, as a structure of arrays: z, c
// (the pixel's in the parameter plane; cr is not used in the Julia plane,
// whose c is the constant) and where the count goes in the counts.
struct Pending {
    std::vector<double> zr, zi, cr, ci;
    std::vector<std::int32_t> row;
    std::size_t size = 0;
    void reserve(std::size_t capacity) {
        zr.resize(capacity);
        zi.resize(capacity);
        cr.resize(capacity);
        ci.resize(capacity);
        row.resize(capacity);
    }
};

// One round for the pending points p[at .. at + block): each steps from z_k
// until it is outside or z_end is reached, counting the tests it passes.
// Points outside, and all points when end is the limit, get their count;
// the others go on in next.
template <class D, bool kJulia, bool kStepFirst>
HWY_INLINE void countRound(D d, const ColumnCounts& task, const Pending& p, std::size_t at, int k, int end,
                           Pending& next) {
    using V = hn::Vec<D>;
    using M = hn::Mask<D>;
    const hn::RebindToSigned<D> di;
    using VI = hn::Vec<decltype(di)>;
    const std::size_t n = hn::Lanes(d);
    const V r2 = hn::Set(d, task.r2);
    const V juliaCr = hn::Set(d, task.cRe);
    const V juliaCi = hn::Set(d, task.cIm);
    V zr[kVectors];
    V zi[kVectors];
    V cr[kVectors];
    V ci[kVectors];
    VI count[kVectors];
    M inside[kVectors];
    for (std::size_t u = 0; u < kVectors; ++u) {
        zr[u] = hn::LoadU(d, p.zr.data() + at + u * n);
        zi[u] = hn::LoadU(d, p.zi.data() + at + u * n);
        cr[u] = kJulia ? juliaCr : hn::LoadU(d, p.cr.data() + at + u * n);
        ci[u] = kJulia ? juliaCi : hn::LoadU(d, p.ci.data() + at + u * n);
        count[u] = hn::Set(di, k);
        inside[u] = hn::FirstN(d, n);
    }
    const auto step = [&]() HWY_ATTR {
        for (std::size_t u = 0; u < kVectors; ++u) {
            const V x2 = hn::Mul(zr[u], zr[u]);
            const V y2 = hn::Mul(zi[u], zi[u]);
            const V s = hn::Add(x2, y2);
            inside[u] = hn::AndNot(kStepFirst ? hn::Ge(s, r2) : hn::Gt(s, r2), inside[u]);
            // A lane's count grows by one for every test it passes inside
            // (the mask's all-ones lanes are -1 as integers).
            count[u] = hn::Sub(count[u], hn::BitCast(di, hn::VecFromMask(d, inside[u])));
            zi[u] = hn::Sub(hn::Mul(hn::Add(zr[u], zr[u]), zi[u]), kJulia ? juliaCi : ci[u]);
            zr[u] = hn::Sub(hn::Sub(x2, y2), kJulia ? juliaCr : cr[u]);
        }
    };
    const auto anyInside = [&]() HWY_ATTR {
        M any = inside[0];
        for (std::size_t u = 1; u < kVectors; ++u) any = hn::Or(any, inside[u]);
        return !hn::AllFalse(d, any);
    };
    int t = k;
    for (; t + 2 <= end; t += 2) {
        step();
        step();
        if (!anyInside()) break;
    }
    if (t + 1 == end) step();

    const bool last = end >= task.limit;
    for (std::size_t u = 0; u < kVectors; ++u) {
        const std::size_t base = at + u * n;
        if (!last && hn::AllTrue(d, inside[u]) && p.row[base + n - 1] >= 0) {
            // Every lane goes on: the vector as it is.
            hn::StoreU(zr[u], d, next.zr.data() + next.size);
            hn::StoreU(zi[u], d, next.zi.data() + next.size);
            hn::StoreU(cr[u], d, next.cr.data() + next.size);
            hn::StoreU(ci[u], d, next.ci.data() + next.size);
            std::copy(p.row.begin() + static_cast<std::ptrdiff_t>(base),
                      p.row.begin() + static_cast<std::ptrdiff_t>(base + n),
                      next.row.begin() + static_cast<std::ptrdiff_t>(next.size));
            next.size += n;
            continue;
        }
        const std::int32_t firstRow = p.row[base];
        if ((last || hn::AllFalse(d, inside[u])) && firstRow >= 0 &&
            p.row[base + n - 1] == firstRow + static_cast<std::int32_t>(n) - 1) {
            // Every lane is done, and the rows follow each other (as in the
            // first round): the counts in a row.
            HWY_ALIGN std::int64_t done[HWY_LANES(double)];
            hn::Store(count[u], di, done);
            for (std::size_t i = 0; i < n; ++i) {
                task.counts[firstRow + static_cast<std::int32_t>(i)] = static_cast<std::int32_t>(done[i]);
            }
            continue;
        }
        HWY_ALIGN double re[HWY_LANES(double)];
        HWY_ALIGN double im[HWY_LANES(double)];
        HWY_ALIGN double cre[HWY_LANES(double)];
        HWY_ALIGN double cim[HWY_LANES(double)];
        HWY_ALIGN std::int64_t counts[HWY_LANES(double)];
        hn::Store(zr[u], d, re);
        hn::Store(zi[u], d, im);
        hn::Store(cr[u], d, cre);
        hn::Store(ci[u], d, cim);
        hn::Store(count[u], di, counts);
        for (std::size_t i = 0; i < n; ++i) {
            const std::int32_t row = p.row[base + i];
            if (row < 0) continue;  // padding
            if (last || counts[i] < end) {
                task.counts[row] = static_cast<std::int32_t>(counts[i]);
            } else {
                next.zr[next.size] = re[i];
                next.zi[next.size] = im[i];
                next.cr[next.size] = cre[i];
                next.ci[next.size] = cim[i];
                next.row[next.size] = row;
                ++next.size;
            }
        }
    }
}

template <bool kJulia, bool kStepFirst>
void countColumnsWith(const ColumnCounts& task) {
    const hn::ScalableTag<double> d;
    const std::size_t block = kVectors * hn::Lanes(d);
    const auto rows = static_cast<std::size_t>(std::max(task.rows, 0));
    const std::size_t points = static_cast<std::size_t>(std::max(task.columns, 0)) * rows;
    // z_k is held; the step-first rule starts its tests at z_1.
    int k = kStepFirst ? 1 : 0;
    if (k >= task.limit) {
        std::fill(task.counts, task.counts + points, task.limit);
        return;
    }
    thread_local Pending now;
    thread_local Pending next;
    const std::size_t capacity = (points + block - 1) / block * block;
    now.reserve(capacity);
    next.reserve(capacity);
    std::iota(now.row.begin(), now.row.begin() + static_cast<std::ptrdiff_t>(points), 0);
    for (std::size_t g = 0; g * rows < points; ++g) {
        const auto at = static_cast<std::ptrdiff_t>(g * rows);
        const auto atEnd = at + static_cast<std::ptrdiff_t>(rows);
        if (kStepFirst) {
            for (std::size_t j = 0; j < rows; ++j) {
                const Complex pixel{task.columnRe[g], task.rowIm[j]};
                Complex z = kJulia ? pixel : Complex{0, 0};
                const Complex c = kJulia ? Complex{task.cRe, task.cIm} : pixel;
                stepQuadratic(z, c);
                now.zr[g * rows + j] = z.re;
                now.zi[g * rows + j] = z.im;
                now.cr[g * rows + j] = c.re;
                now.ci[g * rows + j] = c.im;
            }
        } else if (kJulia) {
            // z_0 is the pixel; the constant is not read from the points.
            std::fill(now.zr.begin() + at, now.zr.begin() + atEnd, task.columnRe[g]);
            std::copy(task.rowIm, task.rowIm + rows, now.zi.begin() + at);
        } else {
            // z_0 = 0, c is the pixel.
            std::fill(now.zr.begin() + at, now.zr.begin() + atEnd, 0.0);
            std::fill(now.zi.begin() + at, now.zi.begin() + atEnd, 0.0);
            std::fill(now.cr.begin() + at, now.cr.begin() + atEnd, task.columnRe[g]);
            std::copy(task.rowIm, task.rowIm + rows, now.ci.begin() + at);
        }
    }
    now.size = points;
    int round = kFirstRound;
    while (now.size > 0) {
        // Padding up to whole blocks: copies of the last point, row -1.
        for (std::size_t i = now.size; i % block != 0; ++i) {
            now.zr[i] = now.zr[now.size - 1];
            now.zi[i] = now.zi[now.size - 1];
            now.cr[i] = now.cr[now.size - 1];
            now.ci[i] = now.ci[now.size - 1];
            now.row[i] = -1;
        }
        const int end = task.limit - k > round ? k + round : task.limit;
        next.size = 0;
        for (std::size_t at = 0; at < now.size; at += block) {
            countRound<decltype(d), kJulia, kStepFirst>(d, task, now, at, k, end, next);
        }
        std::swap(now, next);
        k = end;
        round = nextRound(round);
    }
}

void CountColumns(const ColumnCounts& task) {
    if (task.juliaPlane) {
        task.stepFirst ? countColumnsWith<true, true>(task) : countColumnsWith<true, false>(task);
    } else {
        task.stepFirst ? countColumnsWith<false, true>(task) : countColumnsWith<false, false>(task);
    }
}

}  // namespace HWY_NAMESPACE
}  // namespace quadratic::detail
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace quadratic::detail {

HWY_EXPORT(CountColumns);

void countColumnsLanes(const ColumnCounts& task) { HWY_DYNAMIC_DISPATCH(CountColumns)(task); }

}  // namespace quadratic::detail

namespace quadratic {

std::vector<std::int64_t> escapeKernelTargets() {
    return hwy::SupportedAndGeneratedTargets();  // lower bits are the newer sets: best first
}

const char* escapeKernelTargetName(std::int64_t target) { return hwy::TargetName(target); }

}  // namespace quadratic
#endif
