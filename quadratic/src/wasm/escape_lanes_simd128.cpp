// The escape kernel's column counts in WebAssembly's 128-bit vectors: two
// vectors of two doubles step four points at once. Highway's WebAssembly
// target has no doubles, so the loop is written with <wasm_simd128.h>.
//
// Every lane runs exactly the plain loop (escape_steps.hpp): the same
// products and sums in the same order (this library is built without
// contraction into fused multiply-adds) and the same strict or inclusive
// test. A lane whose point has left the disc, or whose next test would be
// its limit's, takes the next point of the columns at once, so the lanes
// stay busy whatever the counts; after every step the vectors' tests are
// looked at together, and only a step where some lane leaves goes through
// the lanes one by one.
#include <wasm_simd128.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>
#include <limits>

#include "escape_lanes.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/escape_kernel.hpp"

namespace quadratic::detail {

namespace {

constexpr int kVectors = 2;
constexpr int kLanes = 2 * kVectors;

// The lanes as the handling between steps sees them; the vectors are
// loaded from here after every change.
struct Lanes {
    alignas(16) double zr[kLanes];
    alignas(16) double zi[kLanes];
    alignas(16) double cr[kLanes];
    alignas(16) double ci[kLanes];
    std::int64_t point[kLanes];     // index into the counts, -1 without a point
    std::int64_t start[kLanes];     // the step count at which the point's test index was 0
};

template <bool kJulia, bool kStepFirst>
void countColumnsWith(const ColumnCounts& task) {
    const std::int64_t rows = std::max(task.rows, 0);
    const std::int64_t points = static_cast<std::int64_t>(std::max(task.columns, 0)) * rows;
    // The test index a point starts at: z_0 is tested first, or z_1 after
    // the first step.
    constexpr std::int64_t kFirstTest = kStepFirst ? 1 : 0;
    const std::int64_t limit = task.limit;
    const Complex juliaC{task.cRe, task.cIm};
    constexpr double kNoPoint = std::numeric_limits<double>::quiet_NaN();

    Lanes lanes;
    std::int64_t next = 0;  // the next point to take
    std::int64_t steps = 0;
    // Puts the next point that needs a test into the lane; a point whose
    // first test would be at its limit gets its count without one.
    const auto take = [&](int lane) {
        while (next < points) {
            const std::int64_t at = next++;
            const Complex pixel{task.columnRe[at / rows], task.rowIm[at % rows]};
            Complex z = kJulia ? pixel : Complex{0, 0};
            const Complex c = kJulia ? juliaC : pixel;
            if (kStepFirst) stepQuadratic(z, c);
            if (kFirstTest >= limit) {
                task.counts[at] = task.limit;
                continue;
            }
            lanes.zr[lane] = z.re;
            lanes.zi[lane] = z.im;
            lanes.cr[lane] = c.re;
            lanes.ci[lane] = c.im;
            lanes.point[lane] = at;
            lanes.start[lane] = steps - kFirstTest;
            return;
        }
        // No point: z stays NaN, whose tests never pass.
        lanes.zr[lane] = lanes.zi[lane] = kNoPoint;
        lanes.cr[lane] = lanes.ci[lane] = 0;
        lanes.point[lane] = -1;
    };
    for (int lane = 0; lane < kLanes; ++lane) take(lane);

    const v128_t r2 = wasm_f64x2_splat(task.r2);
    v128_t zr[kVectors], zi[kVectors], cr[kVectors], ci[kVectors];
    const auto load = [&] {
        for (int u = 0; u < kVectors; ++u) {
            zr[u] = wasm_v128_load(lanes.zr + 2 * u);
            zi[u] = wasm_v128_load(lanes.zi + 2 * u);
            cr[u] = wasm_v128_load(lanes.cr + 2 * u);
            ci[u] = wasm_v128_load(lanes.ci + 2 * u);
        }
    };
    load();
    for (;;) {
        // The first step count at which some lane's next test would be its
        // limit's.
        std::int64_t deadline = std::numeric_limits<std::int64_t>::max();
        bool any = false;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (lanes.point[lane] < 0) continue;
            any = true;
            deadline = std::min(deadline, lanes.start[lane] + limit);
        }
        if (!any) return;
        std::uint32_t left = 0;  // bit per lane: it left the disc at the last step
        while (steps < deadline) {
            v128_t out[kVectors];
            for (int u = 0; u < kVectors; ++u) {
                const v128_t x2 = wasm_f64x2_mul(zr[u], zr[u]);
                const v128_t y2 = wasm_f64x2_mul(zi[u], zi[u]);
                const v128_t s = wasm_f64x2_add(x2, y2);
                out[u] = kStepFirst ? wasm_f64x2_ge(s, r2) : wasm_f64x2_gt(s, r2);
                zi[u] = wasm_f64x2_sub(wasm_f64x2_mul(wasm_f64x2_add(zr[u], zr[u]), zi[u]), ci[u]);
                zr[u] = wasm_f64x2_sub(wasm_f64x2_sub(x2, y2), cr[u]);
            }
            ++steps;
            if (wasm_v128_any_true(wasm_v128_or(out[0], out[1]))) {
                left = wasm_i64x2_bitmask(out[0]) | wasm_i64x2_bitmask(out[1]) << 2;
                break;
            }
        }
        for (int u = 0; u < kVectors; ++u) {
            wasm_v128_store(lanes.zr + 2 * u, zr[u]);
            wasm_v128_store(lanes.zi + 2 * u, zi[u]);
        }
        for (int lane = 0; lane < kLanes; ++lane) {
            const std::int64_t at = lanes.point[lane];
            if (at < 0) continue;
            if ((left >> lane & 1u) != 0) {
                // Left at the test of the step just done.
                task.counts[at] = static_cast<std::int32_t>(steps - 1 - lanes.start[lane]);
            } else if (steps - lanes.start[lane] >= limit) {
                task.counts[at] = task.limit;
            } else {
                continue;
            }
            take(lane);
        }
        load();
    }
}

}  // namespace

void countColumnsLanes(const ColumnCounts& task) {
    if (task.juliaPlane) {
        task.stepFirst ? countColumnsWith<true, true>(task) : countColumnsWith<true, false>(task);
    } else {
        task.stepFirst ? countColumnsWith<false, true>(task) : countColumnsWith<false, false>(task);
    }
}

}  // namespace quadratic::detail

namespace quadratic {

// One loop in this build: nothing chosen at run time.
std::vector<std::int64_t> escapeKernelTargets() { return {0}; }

const char* escapeKernelTargetName(std::int64_t) { return "WASM_SIMD128"; }

}  // namespace quadratic
