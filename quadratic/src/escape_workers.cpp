// The worker pool of the escape pictures.
#include "quadratic/escape_workers.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace quadratic {

namespace {

// One call of run(). Workers keep it alive while they look at it, so one
// that wakes late, after its run has ended, finds every item taken and
// leaves without touching the work function.
struct Run {
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::atomic<bool> cancelled{false};
    std::vector<char> done;  // under the mutex
    int doneWithoutGap = 0;  // under the mutex
    unsigned busy = 0;       // workers inside the run, under the mutex
};

}  // namespace

struct EscapeWorkers::Shared {
    std::mutex mutex;
    std::condition_variable_any runStarted;  // workers wait here
    std::condition_variable changed;         // the caller waits here
    std::mutex runMutex;                     // one run at a time
    std::uint64_t generation = 0;
    std::shared_ptr<Run> current;

    std::vector<std::jthread> threads;  // last member: joined first

    void workerLoop(const std::stop_token& stop) {
        std::uint64_t seen = 0;
        for (;;) {
            std::shared_ptr<Run> run;
            {
                std::unique_lock lock(mutex);
                if (!runStarted.wait(lock, stop, [&] { return generation != seen; })) return;
                seen = generation;
                run = current;
                ++run->busy;
            }
            while (!run->cancelled.load()) {
                const int item = run->next.fetch_add(1);
                if (item >= run->count) break;
                (*run->work)(item);
                std::lock_guard lock(mutex);
                run->done[static_cast<std::size_t>(item)] = 1;
                const int before = run->doneWithoutGap;
                while (run->doneWithoutGap < run->count &&
                       run->done[static_cast<std::size_t>(run->doneWithoutGap)] != 0) {
                    ++run->doneWithoutGap;
                }
                if (run->doneWithoutGap == run->count && before != run->count) changed.notify_all();
            }
            std::lock_guard lock(mutex);
            if (--run->busy == 0) changed.notify_all();
        }
    }
};

EscapeWorkers::EscapeWorkers(unsigned threads) : shared_(std::make_unique<Shared>()) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    shared_->threads.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) {
        shared_->threads.emplace_back(
            [shared = shared_.get()](const std::stop_token& stop) { shared->workerLoop(stop); });
    }
}

EscapeWorkers::~EscapeWorkers() {
    for (auto& thread : shared_->threads) thread.request_stop();
    shared_->threads.clear();  // joins
}

unsigned EscapeWorkers::threads() const { return static_cast<unsigned>(shared_->threads.size()); }

bool EscapeWorkers::run(int count, const std::function<void(int)>& work, const std::function<bool(int)>& progress,
                        std::chrono::milliseconds interval) {
    if (count <= 0) return true;
    Shared& s = *shared_;
    std::lock_guard runLock(s.runMutex);
    auto run = std::make_shared<Run>();
    run->work = &work;
    run->count = count;
    run->done.assign(static_cast<std::size_t>(count), 0);
    {
        std::lock_guard lock(s.mutex);
        s.current = run;
        ++s.generation;
    }
    s.runStarted.notify_all();

    // Stops the run and waits until no worker is inside it any more (work
    // must outlive every call of it). When all items are done, no call of
    // work is left to wait for.
    const auto cancel = [&s, &run] {
        std::unique_lock lock(s.mutex);
        run->cancelled.store(true);
        s.changed.wait(lock, [&] { return run->busy == 0; });
    };
    try {
        for (;;) {
            int reached = 0;
            {
                std::unique_lock lock(s.mutex);
                s.changed.wait_for(lock, interval, [&] { return run->doneWithoutGap == run->count; });
                reached = run->doneWithoutGap;
            }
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
