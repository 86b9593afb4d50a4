// A small pool of worker threads for the escape pictures: it runs the
// columns of a picture on every core, hands them out in ascending order,
// and tells the calling thread how far the finished columns reach without
// a gap, so the picture can be shown from left to right as it grows.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace quadratic {

// The cores this process may run on (fewer than the machine's under taskset
// or a container's CPU set), at least one.
unsigned usableCores();

class EscapeWorkers {
public:
    // threads = 0: one per core this process may run on (its CPU
    // affinity, as taskset sets it; at least one).
    explicit EscapeWorkers(unsigned threads = 0);
    ~EscapeWorkers();
    EscapeWorkers(const EscapeWorkers&) = delete;
    EscapeWorkers& operator=(const EscapeWorkers&) = delete;

    unsigned threads() const;

    // Runs work(0) .. work(count - 1) on the workers, taken in ascending
    // order, and blocks until all are done. Meanwhile, on the calling
    // thread, progress(done) is called with the number of items finished
    // without a gap (items 0 .. done - 1): once when all are done, and
    // whenever `interval` has passed since the last call (then possibly with
    // no new items, so the caller can keep a window alive). When progress
    // returns false or throws, no further items are started; the call
    // returns (or rethrows) once the running ones are done, and returns
    // whether all items ran. work must not throw. One run at a time.
    bool run(int count, const std::function<void(int)>& work, const std::function<bool(int)>& progress,
             std::chrono::milliseconds interval = std::chrono::milliseconds(30));

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

// The pool of the escape pictures, one thread per usable core, made on
// first use.
EscapeWorkers& escapeWorkers();

}  // namespace quadratic
