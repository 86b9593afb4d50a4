// The escape pictures' workers on the calling thread alone, for builds
// without threads (the browser's WebAssembly): the items run in ascending
// order, and progress is called between them as often as the interval asks,
// so the picture still appears as it grows and a stop is seen between items.
#include <chrono>

#include "quadratic/escape_workers.hpp"

namespace quadratic {

unsigned usableCores() { return 1; }

struct EscapeWorkers::Shared {};

EscapeWorkers::EscapeWorkers(unsigned) {}

EscapeWorkers::~EscapeWorkers() = default;

unsigned EscapeWorkers::threads() const { return 1; }

bool EscapeWorkers::run(int count, const std::function<void(int)>& work, const std::function<bool(int)>& progress,
                        std::chrono::milliseconds interval) {
    if (count <= 0) return true;
    using Clock = std::chrono::steady_clock;
    auto lastProgress = Clock::now();
    for (int item = 0; item < count; ++item) {
        work(item);
        if (item + 1 == count) break;
        const auto now = Clock::now();
        if (now - lastProgress < interval) continue;
        lastProgress = now;
        if (!progress(item + 1)) return false;
    }
    progress(count);
    return true;
}

EscapeWorkers& escapeWorkers() {
    static EscapeWorkers workers;
    return workers;
}

}  // namespace quadratic
