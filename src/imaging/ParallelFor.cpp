#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace imaging {

namespace {

// One call of parallelFor as the pool's threads see it: the loop to join as a worker, and who is
// in it, so that the call returns only once every thread that joined has left.
struct Run {
    std::function<void(int worker)> work;
    std::mutex mutex;
    std::condition_variable left;
    int nextWorker = 1; // 0 is the calling thread
    int active = 0;
    bool closed = false; // the indices are all taken: nobody joins any more
};

// Threads kept for the whole program, so that a loop started for every paint of a picture or
// every file of a batch does not start and join threads each time. A call offers one ticket per
// helper it could use; an idle thread takes a ticket and joins that call's loop. A call never
// waits for a ticket to be taken: its own thread runs whatever the others do not, so calls from
// inside a loop, or from several threads at once, cannot wait on one another.
class Pool {
public:
    static Pool& shared() {
        static Pool* pool = new Pool; // never destroyed: a loop may run during the exit
        return *pool;
    }

    void offer(const std::shared_ptr<Run>& run, int helpers) {
        const std::lock_guard lock(mutex_);
        for (int i = 0; i < helpers; ++i)
            tickets_.push_back(run);
        // Enough threads for the tickets waiting, within a bound that nested loops cannot pass.
        while (idle_ + starting_ < static_cast<int>(tickets_.size()) && threads_ < kMaxThreads) {
            try {
                std::thread(&Pool::serve, this).detach();
            } catch (const std::system_error&) {
                break; // the threads there are, and the caller, share the indices
            }
            ++threads_;
            ++starting_;
        }
        wake_.notify_all();
    }

    // Takes back the tickets nobody took, then waits for the threads that joined.
    void withdraw(const std::shared_ptr<Run>& run) {
        {
            const std::lock_guard lock(mutex_);
            std::erase(tickets_, run);
        }
        std::unique_lock lock(run->mutex);
        run->closed = true;
        run->left.wait(lock, [&] { return run->active == 0; });
    }

private:
    static constexpr int kMaxThreads = 64;

    void serve() {
        std::unique_lock lock(mutex_);
        --starting_;
        for (;;) {
            ++idle_;
            wake_.wait(lock, [&] { return !tickets_.empty(); });
            --idle_;
            const std::shared_ptr<Run> run = std::move(tickets_.front());
            tickets_.pop_front();
            lock.unlock();
            int worker = -1;
            {
                const std::lock_guard joining(run->mutex);
                if (!run->closed) {
                    worker = run->nextWorker++;
                    ++run->active;
                }
            }
            if (worker > 0) {
                run->work(worker);
                const std::lock_guard leaving(run->mutex);
                if (--run->active == 0)
                    run->left.notify_all();
            }
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Run>> tickets_;
    int threads_ = 0;
    int idle_ = 0;
    int starting_ = 0; // started but not yet waiting for a ticket
};

} // namespace

int parallelThreads(int count, int threads) {
    if (threads <= 0)
        threads = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, std::min(threads, count));
}

bool parallelFor(int count, int threads, const std::function<bool(int index, int worker)>& body) {
    if (count <= 0)
        return true;
    // 64 bits: every thread takes one index past the end before it leaves.
    std::atomic<std::int64_t> next{0};
    std::atomic<bool> stopped{false};
    std::exception_ptr error;
    std::mutex errorMutex;
    const auto loop = [&](int worker) {
        try {
            while (!stopped.load()) {
                const std::int64_t index = next++;
                if (index >= count)
                    return;
                if (!body(static_cast<int>(index), worker))
                    stopped = true;
            }
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!error)
                error = std::current_exception();
            stopped = true;
        }
    };
    const int workers = parallelThreads(count, threads);
    if (workers > 1) {
        auto run = std::make_shared<Run>();
        run->work = loop;
        Pool::shared().offer(run, workers - 1);
        loop(0);
        Pool::shared().withdraw(run);
    } else {
        loop(0);
    }
    if (error)
        std::rethrow_exception(error);
    return !stopped.load();
}

} // namespace imaging
