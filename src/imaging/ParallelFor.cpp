#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace imaging {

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
    const auto run = [&](int worker) {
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
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(workers - 1));
    for (int worker = 1; worker < workers; ++worker) {
        try {
            pool.emplace_back(run, worker);
        } catch (const std::system_error&) {
            break; // the threads already started, and this one, share the indices
        }
    }
    run(0);
    for (std::thread& thread : pool)
        thread.join();
    if (error)
        std::rethrow_exception(error);
    return !stopped.load();
}

} // namespace imaging
