// The escape kernel's column counts without vector intrinsics, for builds
// that have no Highway target (the browser's WebAssembly): every point runs
// the plain loop (escape_steps.hpp), with the same products and sums in the
// same order as the lanes of the vector loop (this library is built without
// contraction into fused multiply-adds), so the counts are the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "escape_lanes.hpp"
#include "escape_steps.hpp"
#include "quadratic/complex.hpp"
#include "quadratic/escape_kernel.hpp"

namespace quadratic::detail {

namespace {

template <bool kJulia, bool kStepFirst>
void countColumnsWith(const ColumnCounts& task) {
    const Complex juliaC{task.cRe, task.cIm};
    std::int32_t* out = task.counts;
    for (int g = 0; g < task.columns; ++g) {
        const double re = task.columnRe[g];
        for (int row = 0; row < task.rows; ++row) {
            const Complex pixel{re, task.rowIm[row]};
            *out++ = kJulia ? escapeSteps<kStepFirst>(pixel, juliaC, task.r2, task.limit)
                            : escapeSteps<kStepFirst>(Complex{0, 0}, pixel, task.r2, task.limit);
        }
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

const char* escapeKernelTargetName(std::int64_t) { return "PLAIN"; }

}  // namespace quadratic
