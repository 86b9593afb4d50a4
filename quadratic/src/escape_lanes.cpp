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
#include <vector>

#include "escape_lanes.hpp"
#include "quadratic/escape_kernel.hpp"

HWY_BEFORE_NAMESPACE();
namespace quadratic::detail {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Independent vectors in flight, enough to hide the latency of one step.
constexpr std::size_t kVectors = 4;

// Counts for kVectors * Lanes(d) rows starting at rowIm, into out.
template <class D, bool kStepFirst>
HWY_INLINE void countBlock(D d, const ColumnCounts& task, const double* rowIm, std::int32_t* out) {
    using V = hn::Vec<D>;
    using M = hn::Mask<D>;
    const std::size_t n = hn::Lanes(d);
    const V r2 = hn::Set(d, task.r2);
    const V limit = hn::Set(d, static_cast<double>(task.limit));
    V zr[kVectors];
    V zi[kVectors];
    V cr[kVectors];
    V ci[kVectors];
    V count[kVectors];
    M active[kVectors];
    for (std::size_t u = 0; u < kVectors; ++u) {
        const V im = hn::LoadU(d, rowIm + u * n);
        if (task.juliaPlane) {
            zr[u] = hn::Set(d, task.columnRe);
            zi[u] = im;
            cr[u] = hn::Set(d, task.cRe);
            ci[u] = hn::Set(d, task.cIm);
        } else {
            zr[u] = hn::Zero(d);
            zi[u] = hn::Zero(d);
            cr[u] = hn::Set(d, task.columnRe);
            ci[u] = im;
        }
        count[u] = limit;
        active[u] = hn::FirstN(d, n);
    }
    // k is the index of the z held now; z_k is tested (from k = 1 when the
    // step comes first) and then stepped. A lane never tested below the
    // limit keeps the limit as its count.
    int k = 0;
    if (kStepFirst) {
        for (std::size_t u = 0; u < kVectors; ++u) {
            const V x2 = hn::Mul(zr[u], zr[u]);
            const V y2 = hn::Mul(zi[u], zi[u]);
            zi[u] = hn::Sub(hn::Mul(hn::Add(zr[u], zr[u]), zi[u]), ci[u]);
            zr[u] = hn::Sub(hn::Sub(x2, y2), cr[u]);
        }
        k = 1;
    }
    V kv = hn::Set(d, static_cast<double>(k));
    const V one = hn::Set(d, 1.0);
    for (; k < task.limit; ++k) {
        for (std::size_t u = 0; u < kVectors; ++u) {
            // The squares of z_k: |z_k|^2 = re^2 + im^2, and the step
            // z^2 - c = ((re^2 - im^2) - c.re, (2 re) im - c.im).
            const V x2 = hn::Mul(zr[u], zr[u]);
            const V y2 = hn::Mul(zi[u], zi[u]);
            const V s = hn::Add(x2, y2);
            const M leaves = hn::And(active[u], kStepFirst ? hn::Ge(s, r2) : hn::Gt(s, r2));
            count[u] = hn::IfThenElse(leaves, kv, count[u]);
            active[u] = hn::AndNot(leaves, active[u]);
            zi[u] = hn::Sub(hn::Mul(hn::Add(zr[u], zr[u]), zi[u]), ci[u]);
            zr[u] = hn::Sub(hn::Sub(x2, y2), cr[u]);
        }
        kv = hn::Add(kv, one);
        M any = active[0];
        for (std::size_t u = 1; u < kVectors; ++u) any = hn::Or(any, active[u]);
        if (hn::AllFalse(d, any)) break;
    }
    HWY_ALIGN double counts[kVectors * HWY_LANES(double)];
    for (std::size_t u = 0; u < kVectors; ++u) hn::Store(count[u], d, counts + u * n);
    for (std::size_t i = 0; i < kVectors * n; ++i) out[i] = static_cast<std::int32_t>(counts[i]);
}

template <bool kStepFirst>
void countColumnWith(const ColumnCounts& task) {
    const hn::ScalableTag<double> d;
    const std::size_t block = kVectors * hn::Lanes(d);
    const auto rows = static_cast<std::size_t>(std::max(task.rows, 0));
    std::size_t row = 0;
    for (; row + block <= rows; row += block) countBlock<decltype(d), kStepFirst>(d, task, task.rowIm + row, task.counts + row);
    if (row == rows) return;
    // The last rows, padded with copies of the last one.
    HWY_ALIGN double im[kVectors * HWY_LANES(double)];
    std::int32_t counts[kVectors * HWY_LANES(double)];
    for (std::size_t i = 0; i < block; ++i) im[i] = task.rowIm[std::min(row + i, rows - 1)];
    countBlock<decltype(d), kStepFirst>(d, task, im, counts);
    std::copy(counts, counts + (rows - row), task.counts + row);
}

void CountColumn(const ColumnCounts& task) {
    if (task.stepFirst) {
        countColumnWith<true>(task);
    } else {
        countColumnWith<false>(task);
    }
}

}  // namespace HWY_NAMESPACE
}  // namespace quadratic::detail
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace quadratic::detail {

HWY_EXPORT(CountColumn);

void countColumnLanes(const ColumnCounts& task) { HWY_DYNAMIC_DISPATCH(CountColumn)(task); }

}  // namespace quadratic::detail

namespace quadratic {

std::vector<std::int64_t> escapeKernelTargets() {
    return hwy::SupportedAndGeneratedTargets();  // lower bits are the newer sets: best first
}

const char* escapeKernelTargetName(std::int64_t target) { return hwy::TargetName(target); }

}  // namespace quadratic
#endif
