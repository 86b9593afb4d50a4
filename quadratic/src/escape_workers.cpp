// The worker pool of the escape pictures.
//
// A run is started without a lock hand-off: the workers sleep on an atomic
// generation number and are all woken by one notify, pick up the run under
// a spin lock held for a pointer copy, and take items, mark them done and
// count them with atomics. Only the end of a run (its last item, or the
// last worker leaving a stopped run) takes the mutex, to wake the calling
// thread.
//
// In the browser (WebAssembly with threads) the workers sleep in the
// runtime's futex, and the calling thread is the page's: it never blocks,
// but gives the page control until the run's end is signalled or the
// interval has passed (fraktal_wait_on_address, escape_workers_wait.js).
#include "quadratic/escape_workers.hpp"

#include <sched.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/threading.h>

#include <climits>
#endif

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __EMSCRIPTEN__
extern "C" {
// Until the 32-bit word at address no longer holds value, or ms have
// passed; on the page's thread the page goes on meanwhile.
void fraktal_wait_on_address(const void* address, std::uint32_t value, int ms);
}
#endif

namespace quadratic {

namespace {

// Sleeps while the word holds seen; wakeAll wakes the sleepers after a
// change. (The browser's standard library only polls in std::atomic::wait,
// with sleeps of up to 8 ms.)
void sleepWhile(std::atomic<std::uint32_t>& word, std::uint32_t seen) {
#ifdef __EMSCRIPTEN__
    while (word.load() == seen) emscripten_futex_wait(&word, seen, std::numeric_limits<double>::infinity());
#else
    word.wait(seen);
#endif
}

void wakeAll(std::atomic<std::uint32_t>& word) {
#ifdef __EMSCRIPTEN__
    emscripten_futex_wake(&word, INT_MAX);
#else
    word.notify_all();
#endif
}

// One call of run(). Workers keep it alive while they look at it, so one
// that wakes late, after its run has ended, finds every item taken and
// leaves without touching the work function.
struct Run {
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    std::atomic<int> next{0};      // the next item to take
    std::atomic<int> finished{0};  // items done
    std::atomic<int> busy{0};      // workers inside the run
    std::atomic<bool> cancelled{false};
    std::unique_ptr<std::atomic<bool>[]> done;  // per item, set (release) once its work is done

    explicit Run(int items)
        : count(items), done(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(items))) {}
};

}  // namespace

struct EscapeWorkers::Shared {
    std::atomic<std::uint32_t> generation{0};  // the workers sleep on this
    std::atomic<bool> stopping{false};
    std::atomic_flag currentHeld;  // a spin lock for `current`, held for a pointer copy
    std::shared_ptr<Run> current;
    std::mutex mutex;                 // for `changed` only
    std::condition_variable changed;  // the caller waits here
    std::atomic<std::uint32_t> callerWakes{0};  // ... or, in the browser, on this
    std::mutex runMutex;              // one run at a time

    std::vector<std::thread> threads;  // joined by the destructor

    std::shared_ptr<Run> exchangeCurrent(std::shared_ptr<Run> run, bool replace) {
        while (currentHeld.test_and_set(std::memory_order_acquire)) {
            while (currentHeld.test(std::memory_order_relaxed)) {
            }
        }
        if (replace)
            std::swap(current, run);
        else
            run = current;
        currentHeld.clear(std::memory_order_release);
        return run;
    }

    void wakeCaller() {
#ifdef __EMSCRIPTEN__
        callerWakes.fetch_add(1);
        wakeAll(callerWakes);
#else
        { std::lock_guard lock(mutex); }
        changed.notify_all();
#endif
    }

    // The calling thread: until done() or the interval has passed.
    template <class Done>
    void awaitCaller(const Done& done, std::chrono::milliseconds interval) {
#ifdef __EMSCRIPTEN__
        const std::uint32_t seen = callerWakes.load();
        if (!done()) fraktal_wait_on_address(&callerWakes, seen, static_cast<int>(interval.count()));
#else
        std::unique_lock lock(mutex);
        changed.wait_for(lock, interval, done);
#endif
    }

    void workerLoop() {
        std::uint32_t seen = 0;
        for (;;) {
            sleepWhile(generation, seen);
            seen = generation.load();
            if (stopping.load()) return;
            const std::shared_ptr<Run> run = exchangeCurrent(nullptr, false);
            if (!run) continue;
            // Inside before the stop is looked at: a caller that stops the
            // run either sees this worker as busy and waits for it, or this
            // worker sees the stop and takes nothing.
            run->busy.fetch_add(1);
            while (!run->cancelled.load()) {
                const int item = run->next.fetch_add(1);
                if (item >= run->count) break;
                (*run->work)(item);
                run->done[static_cast<std::size_t>(item)].store(true, std::memory_order_release);
                if (run->finished.fetch_add(1) + 1 == run->count) wakeCaller();
            }
            if (run->busy.fetch_sub(1) == 1 && run->cancelled.load()) wakeCaller();
        }
    }
};

// In the browser the cores it tells of, at most kPageThreads: the page's
// build starts that many workers before the program (quadratic/CMakeLists.txt).
#ifdef __EMSCRIPTEN__
constexpr int kPageThreads = 8;

unsigned usableCores() { return static_cast<unsigned>(std::clamp(emscripten_num_logical_cores(), 1, kPageThreads)); }
#else
unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}
#endif

EscapeWorkers::EscapeWorkers(unsigned threads) : shared_(std::make_unique<Shared>()) {
    if (threads == 0) threads = usableCores();
    shared_->threads.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        shared_->threads.emplace_back([shared = shared_.get()] { shared->workerLoop(); });
    }
}

EscapeWorkers::~EscapeWorkers() {
    shared_->stopping.store(true);
    shared_->generation.fetch_add(1);
    wakeAll(shared_->generation);
    for (auto& thread : shared_->threads) thread.join();
}

unsigned EscapeWorkers::threads() const { return static_cast<unsigned>(shared_->threads.size()); }

bool EscapeWorkers::run(int count, const std::function<void(int)>& work, const std::function<bool(int)>& progress,
                        std::chrono::milliseconds interval) {
    if (count <= 0) return true;
    Shared& s = *shared_;
    std::lock_guard runLock(s.runMutex);
    auto run = std::make_shared<Run>(count);
    run->work = &work;
    s.exchangeCurrent(run, true);  // the last run, if any, is let go here
    s.generation.fetch_add(1);
    wakeAll(s.generation);

    // The items done without a gap, as far as the caller has seen them.
    int reached = 0;
    const auto advance = [&] {
        while (reached < count && run->done[static_cast<std::size_t>(reached)].load(std::memory_order_acquire)) {
            ++reached;
        }
    };
    // Stops the run and waits until no worker is inside it any more (work
    // must outlive every call of it).
    const auto cancel = [&s, &run, interval] {
        run->cancelled.store(true);
        const auto left = [&] { return run->busy.load() == 0; };
        while (!left()) s.awaitCaller(left, interval);
    };
    try {
        for (;;) {
            s.awaitCaller([&] { return run->finished.load() == count; }, interval);
            advance();
            const bool goOn = progress(reached);
            if (reached == count) break;
            if (!goOn) {
                cancel();
                return false;
            }
        }
    } catch (...) {
        cancel();
        throw;
    }
    return true;
}

EscapeWorkers& escapeWorkers() {
    static EscapeWorkers workers;
    return workers;
}

}  // namespace quadratic

#ifdef __EMSCRIPTEN__
namespace {
// In the browser the pool is made with the module, before the program
// runs: starting its threads takes some 35 ms, which the first picture
// would wait for otherwise.
[[maybe_unused]] const unsigned pageThreads = quadratic::escapeWorkers().threads();
}  // namespace
#endif
